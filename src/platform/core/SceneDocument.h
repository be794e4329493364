#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One parsed scene or template file: its JSON (comments allowed, keys kept in file order) and the
// file name that its faults begin with. Immutable once parsed, so templates can share it.
class SceneDocument {
 public:
  using Json = nlohmann::ordered_json;
  enum class Kind { Scene, Prefab };
  // Arrays and objects nest at most this deep; a deeper document is a fault.
  static constexpr std::size_t kMaxNesting = 128;

  SceneDocument(std::string fileName, Kind kind, Json json);

  // Reads and parses a file. Faults name the file, and for a syntax error its line and column; a
  // key given twice in one object, a number beyond a double's range and nesting deeper than
  // kMaxNesting are faults too.
  [[nodiscard]] static std::shared_ptr<const SceneDocument> Load(const std::filesystem::path& path, Kind kind,
                                                                 std::vector<std::string>& faults);
  [[nodiscard]] static std::shared_ptr<const SceneDocument> Parse(std::string_view text, std::string fileName,
                                                                  Kind kind, std::vector<std::string>& faults);
  // A file named "*.prefab.json" holds a template; any other a scene.
  [[nodiscard]] static Kind KindOf(const std::filesystem::path& path);

  [[nodiscard]] const std::string& fileName() const noexcept { return fileName_; }
  [[nodiscard]] Kind kind() const noexcept { return kind_; }
  // A scene's "name" (the file name without ".scene.json" when it has none); a template's name is
  // its file name without ".prefab.json", the name other files look it up by.
  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  [[nodiscard]] const Json& json() const noexcept { return json_; }
  // A scene's own template from its "prefabs", or null.
  [[nodiscard]] const Json* LocalPrefab(std::string_view name) const;

 private:
  std::string fileName_;
  Kind kind_;
  Json json_;
  std::string name_;
};

}  // namespace platform
