#include "platform/core/SceneDocument.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
constexpr std::string_view kSceneSuffix = ".scene.json";
constexpr std::string_view kPrefabSuffix = ".prefab.json";
constexpr std::string_view kJsonSuffix = ".json";

std::string StripSuffix(const std::string& fileName) {
  for (std::string_view suffix : {kSceneSuffix, kPrefabSuffix, kJsonSuffix})
    if (fileName.ends_with(suffix)) return fileName.substr(0, fileName.size() - suffix.size());
  return fileName;
}

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 7:
// syntax error ..."; the part from "line" on is what a reader needs.
std::string ParseErrorText(const std::string& what) {
  constexpr std::string_view kMarker = "parse error at ";
  auto at = what.find(kMarker);
  return at == std::string::npos ? what : what.substr(at + kMarker.size());
}
}  // namespace

SceneDocument::SceneDocument(std::string fileName, Kind kind, Json json)
    : fileName_(std::move(fileName)), kind_(kind), json_(std::move(json)), name_(StripSuffix(fileName_)) {
  if (kind_ == Kind::Scene && json_.is_object())
    if (auto it = json_.find("name"); it != json_.end() && it->is_string()) name_ = it->get<std::string>();
}

std::shared_ptr<const SceneDocument> SceneDocument::Load(const std::filesystem::path& path, Kind kind,
                                                         std::vector<std::string>& faults) {
  std::string fileName = path.filename().string();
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
  Json json;
  try {
    json = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    faults.push_back(fmt::format("{}: {}", fileName, ParseErrorText(e.what())));
    return nullptr;
  }
  if (!json.is_object()) {
    faults.push_back(fmt::format("{}: expected a JSON object at the top", fileName));
    return nullptr;
  }
  return std::make_shared<const SceneDocument>(std::move(fileName), kind, std::move(json));
}

SceneDocument::Kind SceneDocument::KindOf(const std::filesystem::path& path) {
  return path.filename().string().ends_with(kPrefabSuffix) ? Kind::Prefab : Kind::Scene;
}

const SceneDocument::Json* SceneDocument::LocalPrefab(std::string_view name) const {
  if (kind_ != Kind::Scene) return nullptr;
  auto prefabs = json_.find("prefabs");
  if (prefabs == json_.end() || !prefabs->is_object()) return nullptr;
  auto it = prefabs->find(std::string(name));
  return it == prefabs->end() ? nullptr : &*it;
}

}  // namespace platform
