/*
 * Turns a data folder into scenes and templates for the engine. Construction reads the build list
 * and the asset catalogue once, and the lookups between names and build indices then use that
 * stored list alone. Build resolves a name to a path, loads the document and passes it to a
 * SceneLoader, which shares one prefab library with FindTemplate. Problems are appended to the
 * caller's fault list, next to a false or null result.
 */
#include "platform/core/FileSceneProvider.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/SceneLoader.h"

namespace platform {

// The engine is held by reference, so it must outlive the provider. prefabs_ is declared after
// dataDir_ and therefore initialized after it; it has to read the member, because the parameter
// has been moved from by then.
FileSceneProvider::FileSceneProvider(Engine& engine, std::filesystem::path dataDir, std::filesystem::path fileBase)
    : engine_(engine),
      dataDir_(std::move(dataDir)),
      fileBase_(std::move(fileBase)),
      prefabs_(std::make_shared<PrefabLibrary>(dataDir_ / "prefabs")) {
  // With an error_code, exists() returns false on a file system error instead of throwing, so such
  // a file is treated as absent.
  std::error_code error;
  // Without a build list, scenes still load by name; only the build indices are missing.
  if (std::filesystem::exists(dataDir_ / "build.json", error))
    ReadBuildOrder(dataDir_ / "build.json", buildOrder_, setupFaults_);
  if (std::filesystem::exists(dataDir_ / "assets.json", error))
    engine_.assets().LoadCatalog((dataDir_ / "assets.json").string(), setupFaults_);
  for (const std::string& fault : setupFaults_) Debug::LogError(fault);
}

bool FileSceneProvider::ReadBuildOrder(const std::filesystem::path& file, std::vector<std::string>& scenes,
                                       std::vector<std::string>& faults) {
  std::vector<std::string> found;
  auto document = SceneDocument::Load(file, SceneDocument::Kind::Scene, faults);
  if (!document) return false;
  const std::string fileName = document->fileName();
  const auto& json = document->json();
  bool ok = true;
  // An unknown key makes the result false, but reading goes on so that one pass also reports
  // faults in the list itself.
  for (const auto& [key, value] : json.items())
    if (key != "scenes") {
      faults.push_back(fmt::format("{}: unknown key \"{}\"", fileName, key));
      ok = false;
    }
  auto list = json.find("scenes");
  if (list == json.end() || !list->is_array()) {
    faults.push_back(fmt::format("{}: \"scenes\" expects an array of scene names", fileName));
    return false;
  }
  // Rejected entries leave no gap: ["Menu", 3, "Game"] gives Menu index 0 and Game index 1, plus a
  // fault for scenes[1].
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& name = (*list)[i];
    if (name.is_string() && !name.get<std::string>().empty()) {
      found.push_back(name.get<std::string>());
    } else {
      faults.push_back(fmt::format("{}: scenes[{}]: expected a scene name, got {}", fileName, i, name.dump()));
      ok = false;
    }
  }
  // Replaces the caller's list even when some entries were faulty, so false can come with a partly
  // filled list; the earlier returns leave it untouched.
  scenes = std::move(found);
  return ok;
}

std::optional<int> FileSceneProvider::BuildIndexOf(const std::string& name) const {
  // The first match wins: with [A, B, A], A gives 0, although NameAt(2) also returns A.
  auto it = std::find(buildOrder_.begin(), buildOrder_.end(), name);
  if (it == buildOrder_.end()) return std::nullopt;
  return static_cast<int>(it - buildOrder_.begin());
}

std::optional<std::string> FileSceneProvider::NameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) return std::nullopt;
  return buildOrder_[static_cast<std::size_t>(buildIndex)];
}

std::string FileSceneProvider::ResolveScene(const std::string& name, std::filesystem::path& path) const {
  // The suffix decides: "Menu" is looked up in the scenes folder, while "Menu.scene.json" is taken
  // as a path. Joining with an absolute path drops fileBase_.
  if (name.ends_with(".json")) {
    path = fileBase_ / name;
    return {};
  }
  return FileInFolder(dataDir_ / "scenes", name, ".scene.json", path);
}

bool FileSceneProvider::Build(const std::string& name, std::string& canonicalName,
                              std::vector<std::unique_ptr<GameObject>>& roots, std::vector<std::string>& faults) {
  std::filesystem::path path;
  if (std::string refused = ResolveScene(name, path); !refused.empty()) {
    faults.push_back(fmt::format("no scene \"{}\": scene name {}", name, refused));
    return false;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    faults.push_back(fmt::format("no scene \"{}\": there is no file {}", name, path.string()));
    return false;
  }
  auto document = SceneDocument::Load(path, SceneDocument::Kind::Scene, faults);
  if (!document) return false;
  SceneLoader loader(engine_.registry(), prefabs_);
  loader.SetPersistentScene(&engine_.persistentScene());
  if (!loader.BuildScene(document, roots, faults)) return false;
  // Written only after a successful build; the name comes from the document, so it can differ from
  // the one requested.
  canonicalName = document->name();
  return true;
}

TemplateRef FileSceneProvider::FindTemplate(std::string_view name, std::vector<std::string>& faults) const {
  const std::size_t before = faults.size();
  TemplateRef found = ObjectTemplate::Find(name, nullptr, prefabs_, faults);
  // A null result with no new fault means the search gave no reason, so one is added below.
  // Comparing sizes matters because the list may already hold faults from the caller.
  if (found || faults.size() != before) return found;
  std::filesystem::path path;
  if (std::string refused = FileInFolder(prefabs_->folder(), name, ".prefab.json", path); !refused.empty())
    faults.push_back(prefabs_->Absence(name));
  else
    faults.push_back(fmt::format("no template \"{}\": there is no file {}", name, path.string()));
  return found;
}

}  // namespace platform
