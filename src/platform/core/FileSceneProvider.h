#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/PrefabLibrary.h"
#include "platform/core/SceneProvider.h"
#include "platform/core/Template.h"

namespace platform {

class Engine;

// Scenes from a data folder: the build order from `build.json` ({"scenes": [NAME, ...]}), scenes
// from `scenes/NAME.scene.json`, templates from `prefabs/NAME.prefab.json`, and the asset
// catalogue from `assets.json` when there is one. A scene name ending in ".json" is a file path,
// relative to `fileBase` (the script's folder) unless absolute.
class FileSceneProvider final : public SceneProvider {
 public:
  // Reads build.json and loads assets.json into the engine's assets, each when present; their
  // faults are logged and kept in setupFaults().
  FileSceneProvider(Engine& engine, std::filesystem::path dataDir, std::filesystem::path fileBase = {});

  [[nodiscard]] std::optional<int> BuildIndexOf(const std::string& name) const override;
  [[nodiscard]] std::optional<std::string> NameAt(int buildIndex) const override;
  bool Build(const std::string& name, std::string& canonicalName, std::vector<std::unique_ptr<GameObject>>& roots,
             std::vector<std::string>& faults) override;

  // The folder that scene file paths are relative to (the running script's folder).
  void SetFileBase(std::filesystem::path fileBase) { fileBase_ = std::move(fileBase); }

  // A template from prefabs/ by name; null with faults when there is none or it does not parse.
  [[nodiscard]] TemplateRef FindTemplate(std::string_view name, std::vector<std::string>& faults) const;
  // The file a scene name stands for, a scene name (one not ending in ".json") kept inside the
  // scenes folder: the reason it is refused, or empty with `path` set.
  [[nodiscard]] std::string ResolveScene(const std::string& name, std::filesystem::path& path) const;

  [[nodiscard]] const std::vector<std::string>& buildOrder() const noexcept { return buildOrder_; }
  [[nodiscard]] const std::vector<std::string>& setupFaults() const noexcept { return setupFaults_; }
  [[nodiscard]] const std::filesystem::path& dataDir() const noexcept { return dataDir_; }
  [[nodiscard]] const std::shared_ptr<PrefabLibrary>& prefabs() const noexcept { return prefabs_; }

  // Reads a build list file; faults are `build.json: ...` lines.
  static bool ReadBuildOrder(const std::filesystem::path& file, std::vector<std::string>& scenes,
                             std::vector<std::string>& faults);

 private:
  Engine& engine_;
  std::filesystem::path dataDir_;
  std::filesystem::path fileBase_;
  std::shared_ptr<PrefabLibrary> prefabs_;
  std::vector<std::string> buildOrder_;
  std::vector<std::string> setupFaults_;
};

}  // namespace platform
