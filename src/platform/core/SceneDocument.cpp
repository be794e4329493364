/*
 * Turns the text of a scene or template file into a JSON document, or into fault lines and a null
 * pointer. Load reads the file and hands its text to Parse, which feeds the parser's events to a
 * DocumentBuilder. The builder puts values straight into the tree and keeps a stack of the
 * containers still open, which also gives it the path for a fault. A syntax error or too deep
 * nesting ends the parse, while a duplicate key is noted and reading goes on; in each case no
 * document is returned.
 */
#include "platform/core/SceneDocument.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
constexpr std::string_view kSceneSuffix = ".scene.json";
constexpr std::string_view kPrefabSuffix = ".prefab.json";
constexpr std::string_view kJsonSuffix = ".json";

std::string StripSuffix(const std::string& fileName) {
  // The plain suffix must come last, because the longer ones end with it too: "Level.scene.json"
  // gives "Level", but would give "Level.scene" if ".json" were tried first.
  for (std::string_view suffix : {kSceneSuffix, kPrefabSuffix, kJsonSuffix})
    if (fileName.ends_with(suffix)) return fileName.substr(0, fileName.size() - suffix.size());
  return fileName;
}

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 7:
// syntax error ..."; the part from "line" on is what a reader needs.
std::string ParseErrorText(const std::string& what) {
  constexpr std::string_view kMarker = "parse error at ";
  auto at = what.find(kMarker);
  // A message without the marker is passed on whole.
  return at == std::string::npos ? what : what.substr(at + kMarker.size());
}
// Line and column (from 1) of a byte offset, as syntax errors give them.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return fmt::format("line {}, column {}", line, offset - lineStart + 1);
}

// A long token cut to a readable length for a message.
std::string Shortened(const std::string& token) {
  constexpr std::size_t kShown = 32;
  return token.size() <= kShown ? token : token.substr(0, kShown) + "...";
}

// Builds the document from the parser's events, refusing what the plain parse would take silently
// or die on: a key given twice in one object, nesting deeper than the limit (the loader and the
// fault messages walk documents recursively), and numbers beyond a double's range. Each fault names
// the place in the document, such as `objects[2].children[0].position[1]`.
class DocumentBuilder {
 public:
  using Json = SceneDocument::Json;

  // The text, file name and fault list are only referred to, so they must outlive the builder.
  DocumentBuilder(std::string_view text, const std::string& fileName, std::vector<std::string>& faults)
      : text_(text), fileName_(fileName), faults_(faults) {}

  // The parser stops at the first event that returns false; a plain value always lets it go on.
  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
  bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Add(Json(Json::binary_t(std::move(value)))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Json::string_t& key) {
    Level& level = open_.back();
    // Returns true even for a duplicate, so later faults are found in the same run. The second
    // value then replaces the first in the tree, but `faulty_` makes Parse discard it.
    if (level.container->contains(key))
      Fault(fmt::format("{}duplicate key \"{}\"", Prefix(ContainerPath()), key));
    level.key = std::move(key);
    return true;
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow)
      Fault(fmt::format("{}number {} is outside the range of a double ({})", Prefix(ValuePath()), Shortened(token),
                        LineAndColumn(text_, position - std::min(position, token.size()))));
    else
      Fault(ParseErrorText(error.what()));
    return false;
  }

  [[nodiscard]] bool faulty() const noexcept { return faulty_; }
  [[nodiscard]] Json Take() { return std::move(root_); }

 private:
  // The pointer leads into the tree under `root_`. It stays valid while the level is open, because
  // new values go only into the innermost container and an outer array does not grow meanwhile.
  struct Level {
    Json* container;
    std::string key;  // objects: the key being read
  };

  // The path of the innermost open container ("objects[2]"), and of the value read next in it
  // ("objects[2].position"); empty at the top.
  std::string ContainerPath() const {
    std::string path;
    // Each outer container already holds the next open one as its newest element, so in an array
    // its index is the size less one.
    for (std::size_t i = 0; i + 1 < open_.size(); ++i) AppendStep(path, open_[i], open_[i].container->size() - 1);
    return path;
  }
  std::string ValuePath() const {
    std::string path = ContainerPath();
    // The value being read is not stored yet, so its index is the current size: after two elements
    // a fault in the third says [2].
    if (!open_.empty()) AppendStep(path, open_.back(), open_.back().container->size());
    return path;
  }
  static void AppendStep(std::string& path, const Level& level, std::size_t index) {
    if (level.container->is_array()) path += fmt::format("[{}]", index);
    else path += (path.empty() ? "" : ".") + level.key;
  }
  static std::string Prefix(std::string path) { return path.empty() ? path : path + ": "; }

  // Stores the value in the innermost open container, or as the root if none is open, and returns
  // its address in the tree, which Open needs for the new level.
  Json* Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Level& level = open_.back();
    if (level.container->is_array()) {
      level.container->push_back(std::move(value));
      return &level.container->back();
    }
    Json& slot = (*level.container)[level.key];
    slot = std::move(value);
    return &slot;
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    // Checked before the container is placed, so ValuePath still names the one being refused.
    if (open_.size() >= SceneDocument::kMaxNesting) {
      Fault(fmt::format("{}nesting deeper than {} levels", Prefix(ValuePath()), SceneDocument::kMaxNesting));
      return false;
    }
    // Place runs before the new level is pushed, so the container lands in its parent and not in
    // itself.
    open_.push_back({Place(std::move(container)), {}});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
  void Fault(const std::string& message) {
    faults_.push_back(fmt::format("{}: {}", fileName_, message));
    faulty_ = true;
  }

  std::string_view text_;
  const std::string& fileName_;
  std::vector<std::string>& faults_;
  Json root_;
  std::vector<Level> open_;
  bool faulty_ = false;
};

}  // namespace

SceneDocument::SceneDocument(std::string fileName, Kind kind, Json json)
    : fileName_(std::move(fileName)), kind_(kind), json_(std::move(json)), name_(StripSuffix(fileName_)) {
  // A scene may name itself with a "name" string; without one, or with another type there, the
  // name from the file stays. Templates keep the file's name.
  if (kind_ == Kind::Scene && json_.is_object())
    if (auto it = json_.find("name"); it != json_.end() && it->is_string()) name_ = it->get<std::string>();
}

std::shared_ptr<const SceneDocument> SceneDocument::Load(const std::filesystem::path& path, Kind kind,
                                                         std::vector<std::string>& faults) {
  std::string fileName = path.filename().string();
  // Binary mode leaves line ends untouched, so offsets in faults match the bytes of the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    faults.push_back(fmt::format("{}: cannot be read", fileName));
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), std::move(fileName), kind, faults);
}

std::shared_ptr<const SceneDocument> SceneDocument::Parse(std::string_view text, std::string fileName, Kind kind,
                                                          std::vector<std::string>& faults) {
  DocumentBuilder builder(text, fileName, faults);
  const bool parsed = Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                      /*ignore_comments=*/true);
  // Both tests are needed: a duplicate key leaves the parse successful and only marks the builder
  // faulty.
  if (!parsed || builder.faulty()) return nullptr;
  Json json = builder.Take();
  // Valid JSON such as [] still ends here, since the lookups by key need an object.
  if (!json.is_object()) {
    faults.push_back(fmt::format("{}: expected a JSON object at the top", fileName));
    return nullptr;
  }
  return std::make_shared<const SceneDocument>(std::move(fileName), kind, std::move(json));
}

SceneDocument::Kind SceneDocument::KindOf(const std::filesystem::path& path) {
  // Any other file name counts as a scene: "Door.prefab.json" is a template, "Door.json" a scene.
  return path.filename().string().ends_with(kPrefabSuffix) ? Kind::Prefab : Kind::Scene;
}

// Gives null for template files, for a missing or malformed "prefabs" and for an unknown name. The
// pointer leads into this document, so the caller must keep the document alive while using it.
const SceneDocument::Json* SceneDocument::LocalPrefab(std::string_view name) const {
  if (kind_ != Kind::Scene) return nullptr;
  auto prefabs = json_.find("prefabs");
  if (prefabs == json_.end() || !prefabs->is_object()) return nullptr;
  auto it = prefabs->find(std::string(name));
  return it == prefabs->end() ? nullptr : &*it;
}

}  // namespace platform
