/*
 * Builds scenes and templates without attaching them and collects what goes wrong as lines of
 * text. CheckData looks at the build order and the asset catalog before the folder's scenes and
 * templates, while CheckFiles takes just the files it is given. Both need a running engine, whose
 * registry describes the component types. A Checker gathers faults and warnings over the whole
 * run, and Result moves them out at the end, so it must be the last call.
 */
#include "platform/core/SceneChecker.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>
#include <unordered_set>

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/FileSceneProvider.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/SceneLoader.h"

namespace platform {

namespace {

// One check run: one template library, so each template file is read once.
class Checker {
 public:
  Checker(Engine& engine, const std::filesystem::path& dataDir)
      : engine_(engine), prefabs_(std::make_shared<PrefabLibrary>(dataDir / "prefabs")) {}

  // `shownAs` names the file in its own faults and warnings (the path as the user wrote it);
  // empty keeps the file's name.
  void CheckFile(const std::filesystem::path& file, const std::string& shownAs = {}) {
    // The list sizes before the check mark where this file's lines begin, so lines from earlier
    // files are not renamed.
    std::size_t firstFault = faults_.size();
    std::size_t firstWarning = warnings_.size();
    Check(file);
    // Only lines that start with the file's own name change: for `data/A.scene.json`,
    // "A.scene.json: x" becomes "data/A.scene.json: x". A fault that names another file, such as a
    // template used by the scene, keeps that name.
    const std::string own = file.filename().string() + ": ";
    auto rename = [&](std::vector<std::string>& lines, std::size_t from) {
      if (shownAs.empty()) return;
      for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].starts_with(own)) lines[i] = shownAs + ": " + lines[i].substr(own.size());
    };
    rename(faults_, firstFault);
    rename(warnings_, firstWarning);
  }

  void Add(std::vector<std::string> faults) {
    faults_.insert(faults_.end(), std::make_move_iterator(faults.begin()), std::make_move_iterator(faults.end()));
  }

  // The faults in the order found, each once (a template used by many scenes repeats its own).
  std::vector<std::string> Result(std::vector<std::string>* warnings) {
    // Both lists are moved from and left empty. Without a place to put them, the warnings are
    // dropped.
    if (warnings) *warnings = Unique(std::move(warnings_));
    return Unique(std::move(faults_));
  }

 private:
  static std::vector<std::string> Unique(std::vector<std::string> lines) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> unique;
    // The set takes a copy of the line, so the line itself can still be moved into the result.
    // `second` is true only at its first appearance.
    for (std::string& line : lines)
      if (seen.insert(line).second) unique.push_back(std::move(line));
    return unique;
  }

  // Appends to the shared lists and stops early when the document cannot be loaded, as there is
  // nothing to build then.
  void Check(const std::filesystem::path& file) {
    const SceneDocument::Kind kind = SceneDocument::KindOf(file);
    auto document = SceneDocument::Load(file, kind, faults_);
    if (!document) return;
    SceneLoader loader(engine_.registry(), prefabs_);
    if (kind == SceneDocument::Kind::Prefab) {
      // The template is built only for the faults this brings up; the built result is discarded.
      ObjectTemplate tpl(document->name(), document, document->json(), prefabs_);
      (void)loader.BuildTemplate(tpl, faults_);
      return;
    }
    // Owns the built objects until the check of this file ends. They are searched for unset
    // references only if the scene was built successfully.
    std::vector<std::unique_ptr<GameObject>> roots;
    if (loader.BuildScene(document, roots, faults_))
      for (const auto& root : roots) WarnUnset(document->fileName(), *root);
    // A scene's own templates are checked even when nothing in it uses them.
    auto prefabs = document->json().find("prefabs");
    if (prefabs == document->json().end() || !prefabs->is_object()) return;
    for (const auto& [name, description] : prefabs->items()) {
      ObjectTemplate tpl(name, document, description, prefabs_);
      (void)loader.BuildTemplate(tpl, faults_);
    }
  }

  // A warning for each needed reference a built scene leaves empty. Templates alone are not
  // looked at: the code that places one often sets such references itself.
  void WarnUnset(const std::string& fileName, const GameObject& object) {
    for (const auto& component : object.components()) {
      const TypeInfo* type = engine_.registry().TypeOf(*component);
      // Walks from the component's own type up through its bases, so needed fields registered on a
      // base type are checked too.
      for (const TypeInfo* t = type; t; t = t->Base()) {
        // The field addresses are taken from the pointer cast to the type that lists them, since a
        // base part may lie at another address than the component. A type without a cast is passed
        // over.
        void* instance = t->cast ? t->cast(component.get()) : nullptr;
        if (!instance) continue;
        for (const FieldInfo& field : t->fields) {
          if (!field.needed || !IsUnset(field.type->read(field.address(instance)))) continue;
          // Names the component's own type, even when the field comes from a base.
          warnings_.push_back(fmt::format("{}: {}/{}.{}: warning: the component needs this reference, and it is not set",
                                          fileName, ObjectPath(object), type->qualifiedName, field.name));
        }
      }
    }
    for (const auto& child : object.children()) WarnUnset(fileName, *child);
  }

  // Empty references, templates without a value and empty strings count as unset. Other kinds of
  // value count as set, so a number 0 brings no warning.
  static bool IsUnset(const Value& value) {
    if (value.isNone()) return true;
    if (const auto* ref = value.As<Ref<GameObject>>()) return !*ref;
    if (const auto* ref = value.As<Ref<Component>>()) return !*ref;
    if (const auto* tpl = value.As<TemplateValue>()) return !tpl->value;
    if (const auto* text = value.As<std::string>()) return text->empty();
    return false;
  }

  // The path from the scene root; the built tree is not in a scene yet.
  static std::string ObjectPath(const GameObject& object) {
    // Climbs to the root first and adds names on the way back: Text in Panel in Canvas gives
    // "Canvas/Panel/Text".
    return object.parent() ? ObjectPath(*object.parent()) + "/" + object.name() : object.name();
  }

  Engine& engine_;
  std::shared_ptr<PrefabLibrary> prefabs_;
  std::vector<std::string> faults_;
  std::vector<std::string> warnings_;
};

// Looks at the folder itself, not its subfolders. With the error code a missing folder gives an
// empty list instead of an exception.
std::vector<std::filesystem::path> FilesEndingWith(const std::filesystem::path& folder, std::string_view suffix) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && entry.path().filename().string().ends_with(suffix))
      files.push_back(entry.path());
  // Directory order is unspecified; sorting gives the faults the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// If the list itself cannot be read, its faults are returned alone. Otherwise each entry is
// checked, and one bad name does not hide the next.
std::vector<std::string> CheckBuildOrder(const std::filesystem::path& dataDir) {
  std::vector<std::string> faults;
  std::vector<std::string> scenes;
  if (!FileSceneProvider::ReadBuildOrder(dataDir / "build.json", scenes, faults)) return faults;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    std::filesystem::path file;
    // A non-empty text is the reason the name was refused; otherwise `file` holds the path to look
    // for.
    if (std::string refused = FileInFolder(dataDir / "scenes", scenes[i], ".scene.json", file); !refused.empty()) {
      faults.push_back(fmt::format("build.json: scenes[{}]: scene name {}", i, refused));
      continue;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
      faults.push_back(fmt::format("build.json: scenes[{}]: no scene \"{}\" in scenes/", i, scenes[i]));
  }
  return faults;
}

std::vector<std::string> CheckAssetCatalog(const std::filesystem::path& dataDir) {
  std::vector<std::string> faults;
  std::error_code error;
  // The catalog is optional, so a folder without one gives no fault. It is loaded into a temporary
  // library, and only the faults are kept.
  if (std::filesystem::exists(dataDir / "assets.json", error))
    AssetLibrary().LoadCatalog((dataDir / "assets.json").string(), faults);
  return faults;
}

std::vector<std::string> NoEngine() { return {"prowler check: no engine is running to check with"}; }

}  // namespace

// The build order and catalog faults come first in the result, then those of scenes, then those of
// template files.
std::vector<std::string> CheckData(const std::filesystem::path& dataDir, std::vector<std::string>* warnings) {
  Engine* engine = Engine::TryInstance();
  if (!engine) return NoEngine();
  Checker checker(*engine, dataDir);
  checker.Add(CheckBuildOrder(dataDir));
  checker.Add(CheckAssetCatalog(dataDir));
  for (const auto& file : FilesEndingWith(dataDir / "scenes", ".scene.json")) checker.CheckFile(file);
  for (const auto& file : FilesEndingWith(dataDir / "prefabs", ".prefab.json")) checker.CheckFile(file);
  return checker.Result(warnings);
}

std::vector<std::string> CheckFiles(const std::vector<std::filesystem::path>& files,
                                    const std::filesystem::path& dataDir, std::vector<std::string>* warnings) {
  Engine* engine = Engine::TryInstance();
  if (!engine) return NoEngine();
  Checker checker(*engine, dataDir);
  // Passes the path as given, so two files of the same name in different folders can be told apart
  // in the lines.
  for (const auto& file : files) checker.CheckFile(file, file.string());
  return checker.Result(warnings);
}

}  // namespace platform
