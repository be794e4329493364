/*
 * Builds trees of game objects from parsed scene documents and templates in two passes. The first
 * pass walks the JSON depth first, makes the objects and components, expands templates in place
 * and queues the "fields" of each component; the second writes those fields once the whole tree
 * stands, so a reference may name an object described later. A session object holds the state of
 * one load, and each description is read under a scope that decides what its paths mean and which
 * file its faults name. Faults are collected rather than stopping the build at the first, and a
 * build that adds a fault hands nothing to the caller.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fmt/format.h>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneIndex.h"
#include "platform/core/SceneValueReader.h"

namespace platform {

namespace {

using Json = SceneDocument::Json;

constexpr std::array<std::string_view, 3> kSceneKeys = {"name", "prefabs", "objects"};
// ApplyObjectKeys handles most of these; "name", "template", "components" and "children" are
// listed so that it passes over them, because BuildObject reads them itself. A new key must be
// added here as well as handled, or it is reported as unknown.
constexpr std::array<std::string_view, 11> kObjectKeys = {"name",     "tag",      "layer",    "active",
                                                          "persistent", "position", "rotation", "scale",
                                                          "components", "children", "template"};
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};
// Inclusive: layers run from 0 to 31.
constexpr int kLastLayer = 31;

template <std::size_t N>
bool IsKnown(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// An empty parent means the top level, so a root's path is its bare name with no leading slash.
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// "Canvas/TimerTxt/Label" gives "Canvas/TimerTxt"; a root's path has no slash and gives "".
std::string ParentPath(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// When several children share a name the first in child order wins. A child already being
// destroyed is passed over, so a path can reach a living sibling of the same name.
GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
  for (const auto& child : parent.children())
    if (child->name() == name && !child->IsDestroying()) return child.get();
  return nullptr;
}

// Follows "a/b/c" down from `from`; null when any name is missing or empty.
GameObject* Walk(GameObject* from, std::string_view path) {
  // For "a/b" the first turn takes "a" and moves start to 2; the second finds no further slash,
  // takes "b" and stops. An empty path, "a//b" and "a/" each yield an empty part and so null.
  // After a trailing slash start equals the path's length, which substr still accepts.
  std::size_t start = 0;
  while (from) {
    std::size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    from = part.empty() ? nullptr : ChildNamed(*from, part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return from;
}

// The path of `object` below `root` ("" for the root itself).
std::string PathBelow(const GameObject& root, const GameObject& object) {
  std::string path;
  for (const GameObject* o = &object; o && o != &root; o = o->parent()) path = JoinPath(o->name(), path);
  return path;
}

// Where a description was written: the paths in it, and the file its faults name, are its own.
struct Scope {
  // Scene paths begin with the name of a root. Template paths begin below the tree's own root.
  // SceneObject paths are written as full scene paths, and those at or under scenePath are
  // redirected into the copy being built.
  enum class Kind { Scene, Template, SceneObject };
  Kind kind = Kind::Scene;
  std::shared_ptr<const SceneDocument> document;
  // Null while the tree is being built and set as soon as BuildObject returns, so paths can be
  // resolved in the second pass but not during the first.
  GameObject* root = nullptr;               // Template, SceneObject: the tree's root as built
  std::string scenePath;                    // SceneObject: where the described object stood
  std::shared_ptr<const SceneIndex> index;  // SceneObject: the scene around it
};

// A component's "fields", set once every object exists.
struct PendingFields {
  // All plain pointers: the component and holder belong to the tree, the JSON belongs to the
  // document that the scope keeps alive. Whatever is queued must therefore outlive SetFields, even
  // an object that will not join the scene.
  Component* component = nullptr;
  const TypeInfo* type = nullptr;
  const Json* fields = nullptr;
  const Scope* scope = nullptr;
  GameObject* holder = nullptr;
  std::string path;  // "Canvas/TimerTxt/Label"
};

// One load: its scopes, the fields waiting for the second pass, and, for a scene, its roots.
class LoadSession {
 public:
  LoadSession(const Registry& registry, std::shared_ptr<PrefabLibrary> prefabs, const Scene* persistent,
              std::vector<std::string>& faults)
      : registry_(registry), prefabs_(std::move(prefabs)), persistent_(persistent), faults_(faults) {}

  bool BuildScene(const std::shared_ptr<const SceneDocument>& document, std::vector<std::unique_ptr<GameObject>>& roots);
  std::unique_ptr<GameObject> BuildTemplate(const ObjectTemplate& tpl);

  bool FindObject(const Scope& scope, GameObject* holder, std::string_view path, GameObject*& out, std::string& error);
  std::shared_ptr<const ObjectTemplate> FindTemplate(const Scope& scope, std::string_view name, std::string& error);
  TemplateRef TemplateOfObject(const Scope& scope, GameObject* holder, std::string_view path, std::string& error);

 private:
  std::unique_ptr<GameObject> BuildObject(const Json& description, const Scope& scope, const std::string& parentPath,
                                          const std::string& slot, const std::string& defaultName, bool documentRoot);
  std::string ReadName(const Json& name, const Scope& scope, const std::string& slotPath);
  // The object built from the template named by `name`, or null with a fault.
  std::unique_ptr<GameObject> BuildFromTemplate(const Json& name, const Scope& scope, const std::string& userPath);
  std::unique_ptr<GameObject> Expand(const ObjectTemplate& tpl, const Scope& user, const std::string& userPath);
  void ApplyObjectKeys(const Json& description, GameObject& object, const Scope& scope, const std::string& path,
                       bool documentRoot);
  void AddComponents(const Json& list, GameObject& object, const Scope& scope, const std::string& path,
                     bool matchExisting);
  void SetFields();
  void WriteField(const PendingFields& pending, const FieldInfo& field, const TypeInfo& owner,
                  const std::string& name, const Json& value);
  GameObject* SceneRoot(std::string_view name) const;
  std::string ScenePathOf(const Scope& scope, const GameObject& object) const;
  std::shared_ptr<const SceneIndex> Index();
  void AddToIndex(SceneIndex& index, GameObject& object, const std::string& path) const;
  void Fault(const Scope& scope, const std::string& path, const std::string& message);
  bool Finish(std::size_t firstFault);
  // False, with one fault for the whole build (`what` formatted with the limit), once `count`
  // passes `limit`.
  bool WithinLimit(std::size_t count, std::size_t limit, const Scope& scope, const std::string& path,
                   std::string_view what);

  const Registry& registry_;
  std::shared_ptr<PrefabLibrary> prefabs_;
  const Scene* persistent_;
  std::vector<std::string>& faults_;
  std::deque<Scope> scopes_;  // stable addresses: pending fields point at their scope
  std::vector<PendingFields> pending_;
  // Compared by address in Expand to catch a template that contains itself.
  std::vector<const Json*> expanding_;  // template descriptions being built, innermost last
  // Runs on through template expansion, since Expand calls BuildObject again, so the limit covers
  // nesting across files as well as within one.
  std::size_t depth_ = 0;               // BuildObject calls under way
  // Counts descriptions visited, so an object made over a template adds one for its own
  // description and at least one for the template's root.
  std::size_t objectCount_ = 0;
  // Counts listed entries that name a component type, including those that only set fields on a
  // component the template already made.
  std::size_t componentCount_ = 0;
  bool overLimit_ = false;  // a bound was passed: its fault is out, nothing more is built

  // Scene documents: the roots as built, persistent roots that already exist, and the objects whose
  // own description is in the scene file (those can serve as templates).
  std::vector<GameObject*> sceneRoots_;
  std::unordered_map<std::string, GameObject*> rootsByName_;  // the first root of each name
  // Persistent roots found in the persistent scene under the name of a root in this document;
  // references to that name go to them.
  std::unordered_map<std::string, GameObject*> existingPersistent_;
  // The document's own copies of those roots. They never reach the caller but must live as long as
  // the session, because pending_ and descriptions_ still point at them.
  std::vector<std::unique_ptr<GameObject>> duplicates_;
  // Has no entry for objects that exist only because a template was expanded, which is how
  // TemplateOfObject tells the two apart.
  std::unordered_map<const GameObject*, const Json*> descriptions_;
  // Made on first demand by Index() and then shared by the templates taken from this scene.
  std::shared_ptr<SceneIndex> index_;
};

// References as seen from the object that holds a field.
class FieldReferences final : public SceneReferences {
 public:
  FieldReferences(LoadSession& session, const Scope& scope, GameObject* holder)
      : session_(session), scope_(scope), holder_(holder) {}
  bool FindObject(std::string_view path, GameObject*& out, std::string& error) override {
    return session_.FindObject(scope_, holder_, path, out, error);
  }
  TemplateRef FindTemplate(std::string_view name, std::string& error) override {
    return session_.FindTemplate(scope_, name, error);
  }
  TemplateRef TemplateOfObject(std::string_view path, std::string& error) override {
    return session_.TemplateOfObject(scope_, holder_, path, error);
  }

 private:
  // Held by reference because an instance is a local of one WriteField call and does not outlast
  // the session or the scope.
  LoadSession& session_;
  const Scope& scope_;
  GameObject* holder_;
};

void LoadSession::Fault(const Scope& scope, const std::string& path, const std::string& message) {
  // With file "a.scene.json" and path "Canvas" the text reads "a.scene.json: Canvas: message"; a
  // fault of the document as a whole has no path and drops that part.
  if (path.empty()) faults_.push_back(fmt::format("{}: {}", scope.document->fileName(), message));
  else faults_.push_back(fmt::format("{}: {}: {}", scope.document->fileName(), path, message));
}

bool LoadSession::WithinLimit(std::size_t count, std::size_t limit, const Scope& scope, const std::string& path,
                              std::string_view what) {
  // Once a bound has been passed this fails even for counts that are in range again, such as the
  // depth while the recursion unwinds. That stops the remaining siblings from being built and
  // keeps it to one fault.
  if (overLimit_) return false;
  // The limit itself is still allowed: with a limit of 3 the third object passes and the fourth
  // fails.
  if (count <= limit) return true;
  // The text arrives as a parameter, so fmt cannot check it at compile time; it must hold one {}
  // for the limit.
  Fault(scope, path, fmt::format(fmt::runtime(what), limit));
  overLimit_ = true;
  return false;
}

// firstFault is the size of the fault list before the build began. Faults the caller already had
// are neither removed nor counted against this build.
bool LoadSession::Finish(std::size_t firstFault) {
  // A template used several times repeats its faults; report each once, in the order found.
  std::unordered_set<std::string> seen;
  auto begin = faults_.begin() + static_cast<std::ptrdiff_t>(firstFault);
  // With firstFault 2, the list [a, b, c, c, a] becomes [a, b, c, a]: the later a stays because
  // only this build's faults are compared. The first of each text survives, so removing repeats
  // cannot turn a failed build into a clean one.
  faults_.erase(std::remove_if(begin, faults_.end(), [&](const std::string& f) { return !seen.insert(f).second; }),
                faults_.end());
  return faults_.size() == firstFault;
}

// Wrong keys or kinds are reported and the build goes on, so one load shows as many faults as it
// can. The roots pass to the caller only after the second pass has added no fault either.
bool LoadSession::BuildScene(const std::shared_ptr<const SceneDocument>& document,
                             std::vector<std::unique_ptr<GameObject>>& roots) {
  const std::size_t firstFault = faults_.size();
  Scope& scope = scopes_.emplace_back();
  scope.kind = Scope::Kind::Scene;
  scope.document = document;
  const Json& json = document->json();
  for (const auto& [key, value] : json.items())
    if (!IsKnown(kSceneKeys, key)) Fault(scope, "", fmt::format("unknown key \"{}\"", key));
  if (auto name = json.find("name"); name != json.end() && !name->is_string())
    Fault(scope, "", fmt::format("\"name\" expects a string, got {}", SceneValueReader::JsonKindName(*name)));
  if (auto prefabs = json.find("prefabs"); prefabs != json.end() && !prefabs->is_object())
    Fault(scope, "", fmt::format("\"prefabs\" expects an object of templates by name, got {}",
                                 SceneValueReader::JsonKindName(*prefabs)));

  // Kept apart from `roots` so that a failed build leaves the caller's list as it was; the objects
  // then die with this vector.
  std::vector<std::unique_ptr<GameObject>> built;
  auto objects = json.find("objects");
  if (objects != json.end() && !objects->is_array()) {
    Fault(scope, "", fmt::format("\"objects\" expects an array, got {}", SceneValueReader::JsonKindName(*objects)));
  } else if (objects != json.end()) {
    for (std::size_t i = 0; i < objects->size(); ++i) {
      // The slot, such as "objects[2]", stands in for the name in faults until the name has been
      // read.
      std::unique_ptr<GameObject> root = BuildObject((*objects)[i], scope, "", fmt::format("objects[{}]", i), "", true);
      if (!root) continue;
      // A persistent root that already lives in the persistent scene is not added a second time.
      // Its description is still built and its fields are still written, so faults in it are
      // reported, but only on the copy set aside.
      if (GameObject* existing = root->persistent() && persistent_ ? persistent_->FindRoot(root->name()) : nullptr) {
        existingPersistent_.emplace(root->name(), existing);
        duplicates_.push_back(std::move(root));
        continue;
      }
      // The plain pointers stay valid when the owning pointer moves into `built` and later into
      // `roots`, since the object itself does not move.
      sceneRoots_.push_back(root.get());
      rootsByName_.emplace(root->name(), root.get());
      built.push_back(std::move(root));
    }
  }
  // Must wait until the last root is built and entered by name: a field in objects[0] may refer to
  // something in objects[5].
  SetFields();
  if (!Finish(firstFault)) return false;
  for (auto& root : built) roots.push_back(std::move(root));
  return true;
}

std::unique_ptr<GameObject> LoadSession::BuildTemplate(const ObjectTemplate& tpl) {
  const std::size_t firstFault = faults_.size();
  Scope& scope = scopes_.emplace_back();
  scope.document = tpl.document();
  std::string parentPath;
  // A scene object keeps the meaning its paths had in its scene. With scenePath "Canvas/TimerTxt"
  // the parent path is "Canvas", so faults name the object where it stood.
  if (tpl.origin() == ObjectTemplate::Origin::SceneObject) {
    scope.kind = Scope::Kind::SceneObject;
    scope.scenePath = tpl.scenePath();
    scope.index = tpl.index();
    parentPath = ParentPath(tpl.scenePath());
  } else {
    scope.kind = Scope::Kind::Template;
  }
  // Entered before building so that a description that leads back to this template is caught in
  // Expand.
  expanding_.push_back(&tpl.description());
  std::unique_ptr<GameObject> root = BuildObject(tpl.description(), scope, parentPath, "", tpl.name(), true);
  expanding_.pop_back();
  // Has to come before SetFields, which resolves the template's paths from this root.
  scope.root = root.get();
  SetFields();
  if (!Finish(firstFault)) return nullptr;
  return root;
}

// Makes the object from its template if it names one, then lays its own keys, components and
// children over the result. It returns null only when a limit is passed or the description is not
// an object; other faults leave an object standing so that the rest of the description is still
// checked.
std::unique_ptr<GameObject> LoadSession::BuildObject(const Json& description, const Scope& scope,
                                                     const std::string& parentPath, const std::string& slot,
                                                     const std::string& defaultName, bool documentRoot) {
  const std::string slotPath = JoinPath(parentPath, slot);
  // Pre-increment yields depth_ itself, so the guard refers to the counter and lowers it again on
  // each way out, early returns included.
  struct DepthGuard {
    std::size_t& depth;
    ~DepthGuard() { --depth; }
  } guard{++depth_};
  // The depth is tested first, and an object refused for its depth is not counted.
  if (!WithinLimit(depth_, SceneLoader::kMaxDepth, scope, slotPath, "objects nest deeper than {} levels") ||
      !WithinLimit(++objectCount_, SceneLoader::kMaxObjects, scope, slotPath, "the build makes more than {} objects"))
    return nullptr;
  if (!description.is_object()) {
    Fault(scope, slotPath, fmt::format("expected an object, got {}", SceneValueReader::JsonKindName(description)));
    return nullptr;
  }

  auto nameKey = description.find("name");
  // A name that is present but invalid is reported by ReadName and comes back empty, which is why
  // "missing" is reported further down only when the key is absent.
  std::string name = nameKey == description.end() ? std::string() : ReadName(*nameKey, scope, slotPath);
  std::unique_ptr<GameObject> object;
  if (auto tplKey = description.find("template"); tplKey != description.end())
    object = BuildFromTemplate(*tplKey, scope, name.empty() ? slotPath : JoinPath(parentPath, name));

  // The name is taken from the description, else from the template's object, else from the default
  // given for a template's root. Failing those, the slot serves as a name so that later faults
  // still have a path.
  if (name.empty()) {
    if (object) name = object->name();
    else if (!defaultName.empty()) name = defaultName;
    else {
      if (nameKey == description.end()) Fault(scope, slotPath, "missing \"name\"");
      name = slot;
    }
  }
  const std::string path = JoinPath(parentPath, name);
  // False when the template could not be expanded. A plain object then takes its place, and its
  // listed components are added as new ones instead of being matched.
  const bool fromTemplate = object != nullptr;
  if (object) object->SetName(name);
  else object = std::make_unique<GameObject>(name);
  // Descriptions inside a template are left out because their paths mean something only within
  // that template. An object placed over a template is recorded with the placing description, not
  // the template's.
  if (scope.kind != Scope::Kind::Template) descriptions_[object.get()] = &description;

  // Only keys that are present change anything, so what the template set stays unless the
  // description overrides it.
  ApplyObjectKeys(description, *object, scope, path, documentRoot);
  if (auto components = description.find("components"); components != description.end()) {
    if (components->is_array()) AddComponents(*components, *object, scope, path, fromTemplate);
    else Fault(scope, path, fmt::format("\"components\" expects an array, got {}",
                                        SceneValueReader::JsonKindName(*components)));
  }
  if (auto children = description.find("children"); children != description.end()) {
    if (!children->is_array()) {
      Fault(scope, path, fmt::format("\"children\" expects an array, got {}", SceneValueReader::JsonKindName(*children)));
    } else {
      // Children are added to those a template already made; unlike components, they are not
      // matched with them, even under the same name.
      for (std::size_t i = 0; i < children->size(); ++i)
        if (auto child = BuildObject((*children)[i], scope, path, fmt::format("children[{}]", i), "", false))
          object->AdoptChild(std::move(child));
    }
  }
  return object;
}

// Returns "" after a fault. A slash is refused because it separates the parts of a path, so an
// object named "a/b" could not be reached by one.
std::string LoadSession::ReadName(const Json& name, const Scope& scope, const std::string& slotPath) {
  if (name.is_string() && !name.get<std::string>().empty() && name.get<std::string>().find('/') == std::string::npos)
    return name.get<std::string>();
  Fault(scope, slotPath, fmt::format("\"name\" expects a non-empty name without \"/\", got {}", name.dump()));
  return {};
}

std::unique_ptr<GameObject> LoadSession::BuildFromTemplate(const Json& name, const Scope& scope,
                                                           const std::string& userPath) {
  if (!name.is_string()) {
    Fault(scope, userPath,
          fmt::format("\"template\" expects a template name, got {}", SceneValueReader::JsonKindName(name)));
    return nullptr;
  }
  // FindTemplate fills this in when it returns null, and the fault is then placed at the object
  // that asked for the template.
  std::string error;
  if (auto tpl = FindTemplate(scope, name.get<std::string>(), error)) return Expand(*tpl, scope, userPath);
  Fault(scope, userPath, error);
  return nullptr;
}

std::unique_ptr<GameObject> LoadSession::Expand(const ObjectTemplate& tpl, const Scope& user,
                                                const std::string& userPath) {
  const Json* description = &tpl.description();
  // If A contains B and B contains A, the list holds A and B when A comes up again, and the build
  // stops there. Using one template twice side by side is allowed, since each expansion takes its
  // entry off again.
  if (std::find(expanding_.begin(), expanding_.end(), description) != expanding_.end()) {
    Fault(user, userPath, fmt::format("template \"{}\" contains itself", tpl.name()));
    return nullptr;
  }
  // Each expansion gets a scope of its own, even for the same template, because the paths inside
  // must lead to this copy's root. The document is the template's, so its faults name its own
  // file.
  Scope& scope = scopes_.emplace_back();
  scope.kind = Scope::Kind::Template;
  scope.document = tpl.document();
  expanding_.push_back(description);
  std::unique_ptr<GameObject> root = BuildObject(*description, scope, "", "", tpl.name(), true);
  expanding_.pop_back();
  // The second pass has not begun yet, so the fields queued by this expansion find the root in
  // place.
  scope.root = root.get();
  return root;
}

void LoadSession::ApplyObjectKeys(const Json& description, GameObject& object, const Scope& scope,
                                  const std::string& path, bool documentRoot) {
  auto expects = [&](std::string_view key, std::string_view what, const Json& got) {
    Fault(scope, path, fmt::format("\"{}\" expects {}, got {}", key, what, SceneValueReader::JsonKindName(got)));
  };
  // Writes `out` only when all three numbers are good; otherwise it reports one fault and the
  // transform keeps its value.
  auto readVector = [&](std::string_view key, const Json& v, glm::vec3& out) {
    if (v.is_array() && v.size() == 3 && std::all_of(v.begin(), v.end(), [](const Json& n) { return n.is_number(); })) {
      // A number such as 1e39 fits a double but not a float, so the range is checked before the
      // value is narrowed.
      for (const Json& n : v)
        if (!SceneValueReader::FitsFloat(n)) {
          Fault(scope, path, fmt::format("\"{}\": {} is out of range for a float", key, n.dump()));
          return false;
        }
      out = glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
      return true;
    }
    expects(key, "[x, y, z]", v);
    return false;
  };
  for (const auto& [key, value] : description.items()) {
    glm::vec3 v{};
    if (!IsKnown(kObjectKeys, key)) {
      Fault(scope, path, fmt::format("unknown key \"{}\"", key));
    } else if (key == "tag") {
      if (value.is_string()) object.SetTag(value.get<std::string>());
      else expects(key, "a string", value);
    } else if (key == "layer") {
      // Read as long long for the range check: 4294967296 narrowed to int first would become 0 and
      // pass. A value written as 5.0 is not an integer to the JSON library and is refused.
      if (!value.is_number_integer()) expects(key, "an int 0..31", value);
      else if (value.get<long long>() < 0 || value.get<long long>() > kLastLayer)
        Fault(scope, path, fmt::format("layer {} is out of range 0..{}", value.get<long long>(), kLastLayer));
      else object.SetLayer(value.get<int>());
    } else if (key == "active") {
      if (value.is_boolean()) object.SetActive(value.get<bool>());
      else expects(key, "true or false", value);
    } else if (key == "persistent") {
      // False is accepted on a child too, and over a template it clears a flag the template set;
      // only true is kept to document roots.
      if (!value.is_boolean()) expects(key, "true or false", value);
      else if (!documentRoot && value.get<bool>()) Fault(scope, path, "only a root object can be persistent");
      else object.SetPersistentFlag(value.get<bool>());
    } else if (key == "position") {
      if (readVector(key, value, v)) object.transform().SetLocalPosition(v);
    } else if (key == "rotation") {
      if (readVector(key, value, v)) object.transform().SetLocalEulerAngles(v);
    } else if (key == "scale") {
      if (readVector(key, value, v)) object.transform().SetLocalScale(v);
    }
  }
}

void LoadSession::AddComponents(const Json& list, GameObject& object, const Scope& scope, const std::string& path,
                                bool matchExisting) {
  // Over a template, a listed component sets the fields of the template's next one of its type.
  std::vector<bool> matched(matchExisting ? object.components().size() : 0, false);
  // `matched` is sized before the loop, so components added here are not candidates for later
  // entries. If the template has Label, Timer, Label and the list has three Labels, the first two
  // set the template's two Labels in order and the third adds a new one.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // Names the entry by its position until its type is known; from then on faults use the type's
    // name.
    const std::string slotPath = fmt::format("{}/components[{}]", path, i);
    if (!entry.is_object()) {
      Fault(scope, slotPath, fmt::format("expected an object, got {}", SceneValueReader::JsonKindName(entry)));
      continue;
    }
    auto typeKey = entry.find("type");
    if (typeKey == entry.end() || !typeKey->is_string()) {
      Fault(scope, slotPath, typeKey == entry.end() ? "missing \"type\""
                                                    : fmt::format("\"type\" expects a type name, got {}",
                                                                  SceneValueReader::JsonKindName(*typeKey)));
      continue;
    }
    std::string error;
    const TypeInfo* type = registry_.Find(typeKey->get<std::string>(), &error);
    if (!type) {
      Fault(scope, path, error);
      continue;
    }
    const std::string componentPath = path + "/" + type->qualifiedName;
    if (type->kind != TypeKind::Component) {
      Fault(scope, path, fmt::format("{} is not a component type", type->qualifiedName));
      continue;
    }
    // An unknown key does not end the entry: its type, "enabled" and "fields" are still handled,
    // so their faults show up in the same load.
    for (const auto& [key, value] : entry.items())
      if (!IsKnown(kComponentKeys, key)) Fault(scope, componentPath, fmt::format("unknown key \"{}\"", key));

    Component* component = nullptr;
    // Leaves the whole list rather than this entry, since nothing more is built once a limit is
    // passed.
    if (!WithinLimit(++componentCount_, SceneLoader::kMaxComponents, scope, path,
                     "the build makes more than {} components"))
      return;
    // The type has to be exactly the same TypeInfo, and a component already claimed by an earlier
    // entry is skipped.
    for (std::size_t j = 0; j < matched.size() && !component; ++j)
      if (!matched[j] && registry_.TypeOf(*object.components()[j]) == type) {
        matched[j] = true;
        component = object.components()[j].get();
      }
    if (!component) {
      // Checked only when a new component is needed; one taken over from the template already
      // exists.
      if (!type->create) {
        Fault(scope, path, fmt::format("{} cannot be added: it has no default constructor", type->qualifiedName));
        continue;
      }
      component = &object.AddComponent(*type);
    }
    // Without the key the component keeps the state its template or its construction gave it.
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      if (enabled->is_boolean()) component->SetEnabled(enabled->get<bool>());
      else Fault(scope, componentPath,
                 fmt::format("\"enabled\" expects true or false, got {}", SceneValueReader::JsonKindName(*enabled)));
    }
    if (auto fields = entry.find("fields"); fields != entry.end()) {
      // Over a template the same component is queued twice, the template's fields first because
      // the template was built first. The second pass keeps that order: if the template sets a
      // text to "A" and the scene sets "B", it ends as "B". Each entry keeps its own scope, so its
      // references are resolved where they were written.
      if (fields->is_object()) pending_.push_back({component, type, &*fields, &scope, &object, componentPath});
      else Fault(scope, componentPath,
                 fmt::format("\"fields\" expects an object, got {}", SceneValueReader::JsonKindName(*fields)));
    }
  }
}

// Writes the queued fields in the order they were queued, holding back the hooks. `hooks` points
// into pending_, so nothing may be queued until the hooks are written and the list is cleared.
void LoadSession::SetFields() {
  struct HookField {
    const PendingFields* pending;
    const FieldInfo* field;
    const TypeInfo* owner;
    std::string name;
    const Json* value;
  };
  // Event hooks go last, once every other field holds its value.
  std::vector<HookField> hooks;
  for (const PendingFields& pending : pending_) {
    for (const auto& [name, value] : pending.fields->items()) {
      const TypeInfo* owner = nullptr;
      // Besides the field, the search reports the type it belongs to, which WriteField needs to
      // work out the field's address.
      const FieldInfo* field = pending.type->FindField(name, &owner);
      if (!field) Fault(*pending.scope, pending.path, fmt::format("no field \"{}\"", name));
      else if (field->type->kind == ValueKind::Hook) hooks.push_back({&pending, field, owner, name, &value});
      else WriteField(pending, *field, *owner, name, value);
    }
  }
  for (const HookField& h : hooks) WriteField(*h.pending, *h.field, *h.owner, h.name, *h.value);
  pending_.clear();
}

void LoadSession::WriteField(const PendingFields& pending, const FieldInfo& field, const TypeInfo& owner,
                             const std::string& name, const Json& value) {
  FieldReferences references(*this, *pending.scope, pending.holder);
  SceneValueReader reader(registry_, references, pending.scope->document->fileName(), faults_);
  const std::string path = pending.path + "." + name;
  std::optional<Value> read = reader.Read(value, *field.type, path);
  // The reader was given the fault list itself, so no second fault is added here.
  if (!read) return;
  // The field's address is taken from an instance of its owner, so the component pointer is first
  // converted to that type; the plain component pointer must not be used in its place.
  void* instance = owner.cast ? owner.cast(pending.component) : nullptr;
  if (!instance) {
    Fault(*pending.scope, path, fmt::format("{} is not a component type", owner.qualifiedName));
    return;
  }
  // An empty string from write means the value was stored.
  if (std::string error = field.type->write(field.address(instance), *read); !error.empty())
    Fault(*pending.scope, path, error);
}

GameObject* LoadSession::SceneRoot(std::string_view name) const {
  // Existing persistent roots come before the document's own, because the copy built for such a
  // name has been set aside and references must reach the object that stays.
  if (auto it = existingPersistent_.find(std::string(name)); it != existingPersistent_.end()) return it->second;
  auto it = rootsByName_.find(std::string(name));
  return it != rootsByName_.end() ? it->second : nullptr;
}

// "." and "./a/b" start at the object that holds the field, whatever the scope; other paths depend
// on the scope's kind. On failure `out` is null and `error` says which path was not found.
bool LoadSession::FindObject(const Scope& scope, GameObject* holder, std::string_view path, GameObject*& out,
                             std::string& error) {
  out = nullptr;
  if (path == ".") out = holder;
  else if (path.starts_with("./")) out = Walk(holder, path.substr(2));
  else switch (scope.kind) {
      case Scope::Kind::Scene: {
        // "Canvas/Row/Icon" looks up the root "Canvas" and walks "Row/Icon" below it. Without a
        // slash substr takes the whole path as the root's name.
        auto slash = path.find('/');
        out = SceneRoot(path.substr(0, slash));
        if (out && slash != std::string_view::npos) out = Walk(out, path.substr(slash + 1));
        break;
      }
      // Only here does an empty path name the root; Walk would give null for it.
      case Scope::Kind::Template: out = path.empty() ? scope.root : Walk(scope.root, path); break;
      case Scope::Kind::SceneObject: {
        const std::string& own = scope.scenePath;
        // With own path "Canvas/Row", "Canvas/Row/Icon" becomes "Icon" within the copy, while
        // "Canvas/Row2" goes on to the index because the next character is not a slash. The size
        // test keeps that character within the path.
        if (path == own) out = scope.root;
        else if (path.size() > own.size() && path.starts_with(own) && path[own.size()] == '/')
          out = Walk(scope.root, path.substr(own.size() + 1));
        else if (auto it = scope.index->objects.find(std::string(path)); it != scope.index->objects.end()) {
          out = it->second.Get();  // outside the template: the scene object, unless it is gone
          // Returns before the check below, so a null `out` counts as found here and raises no
          // fault.
          return true;
        }
        break;
      }
    }
  if (out) return true;
  error = fmt::format("no object \"{}\"", path);
  return false;
}

std::shared_ptr<const ObjectTemplate> LoadSession::FindTemplate(const Scope& scope, std::string_view name,
                                                                std::string& error) {
  // Comparing the fault count tells a template that exists but fails to load, whose faults are
  // already in the list, from one that was not found. `error` then only has to say where it was
  // asked for.
  const std::size_t before = faults_.size();
  auto tpl = ObjectTemplate::Find(name, scope.document, prefabs_, faults_);
  if (!tpl && faults_.size() > before) error = fmt::format("template \"{}\" does not load", name);
  else if (!tpl) error = prefabs_ ? prefabs_->Absence(name) : fmt::format("no template \"{}\"", name);
  return tpl;
}

// Turns a reference to an object of the scene into a template, using the JSON that describes the
// object rather than its live state.
TemplateRef LoadSession::TemplateOfObject(const Scope& scope, GameObject* holder, std::string_view path,
                                          std::string& error) {
  if (scope.kind == Scope::Kind::Template) {
    error = "inside a template, a template is named: {\"template\": NAME}";
    return nullptr;
  }
  GameObject* target = nullptr;
  if (!FindObject(scope, holder, path, target, error)) return nullptr;
  const Json* description = nullptr;
  std::string scenePath;
  // Objects built in this session come first. For a SceneObject scope the index then covers the
  // scene around the copy; a target that is gone can still serve, since its description is looked
  // up by path.
  if (auto it = target ? descriptions_.find(target) : descriptions_.end(); it != descriptions_.end()) {
    description = it->second;
    scenePath = ScenePathOf(scope, *target);
  } else if (scope.kind == Scope::Kind::SceneObject) {
    if (auto outside = scope.index->descriptions.find(std::string(path)); outside != scope.index->descriptions.end()) {
      description = outside->second;
      scenePath = outside->first;
    }
  }
  if (!description) {
    error = fmt::format("\"{}\" is part of a template, not described in this file, so it cannot serve as a template",
                        path);
    return nullptr;
  }
  // A copy passes on the index it came with, so templates taken from copies still refer to the
  // scene they began in.
  auto index = scope.kind == Scope::Kind::Scene ? Index() : scope.index;
  return std::make_shared<const ObjectTemplate>(scope.document, *description, std::move(scenePath), std::move(index),
                                                prefabs_);
}

std::string LoadSession::ScenePathOf(const Scope& scope, const GameObject& object) const {
  if (scope.kind != Scope::Kind::SceneObject) return object.Path();
  return JoinPath(scope.scenePath, PathBelow(*scope.root, object));
}

std::shared_ptr<const SceneIndex> LoadSession::Index() {
  // Built once and not refreshed, so the first call must come when all roots exist; it is reached
  // from the second pass, where they do.
  if (!index_) {
    index_ = std::make_shared<SceneIndex>();
    for (GameObject* root : sceneRoots_) AddToIndex(*index_, *root, root->name());
    for (const auto& [name, existing] : existingPersistent_) AddToIndex(*index_, *existing, name);
  }
  return index_;
}

// A second object on the same path is dropped with its whole subtree. This agrees with Walk, which
// follows the first child of a name and does not try the next when the rest of the path fails
// there.
void LoadSession::AddToIndex(SceneIndex& index, GameObject& object, const std::string& path) const {
  // The first object on a path is the one paths reach.
  if (!index.objects.emplace(path, Ref<GameObject>(&object)).second) return;
  // An object that came only from a template's expansion gets a path but no description: it can be
  // referred to, but not used as a template.
  if (auto it = descriptions_.find(&object); it != descriptions_.end()) index.descriptions.emplace(path, it->second);
  for (const auto& child : object.children()) AddToIndex(index, *child, path + "/" + child->name());
}

}  // namespace

SceneLoader::SceneLoader(const Registry& registry, std::shared_ptr<PrefabLibrary> prefabs)
    : registry_(registry), prefabs_(std::move(prefabs)) {}

bool SceneLoader::BuildScene(const std::shared_ptr<const SceneDocument>& document,
                             std::vector<std::unique_ptr<GameObject>>& roots, std::vector<std::string>& faults) const {
  // Each call has a session of its own, so no scopes, counts or queued fields carry over to the
  // next. The session ends with this statement, and the copies of persistent roots it set aside go
  // with it.
  return LoadSession(registry_, prefabs_, persistent_, faults).BuildScene(document, roots);
}

std::unique_ptr<GameObject> SceneLoader::BuildTemplate(const ObjectTemplate& tpl,
                                                       std::vector<std::string>& faults) const {
  // Only BuildScene looks for existing persistent roots, so a template is built without that
  // scene.
  return LoadSession(registry_, prefabs_, nullptr, faults).BuildTemplate(tpl);
}

}  // namespace platform
