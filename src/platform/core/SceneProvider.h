#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// Where the engine's scenes come from: names and build indices, and building a scene's object
// trees (detached, not yet woken) so the engine can swap scenes only when the build succeeded.
class SceneProvider {
 public:
  virtual ~SceneProvider() = default;
  [[nodiscard]] virtual std::optional<int> BuildIndexOf(const std::string& name) const = 0;
  [[nodiscard]] virtual std::optional<std::string> NameAt(int buildIndex) const = 0;
  // Builds the scene's root objects; faults are `FILE: PATH: message` lines, and any fault fails.
  // `canonicalName` receives the scene's own name (a file path resolves to its document's name).
  virtual bool Build(const std::string& name, std::string& canonicalName,
                     std::vector<std::unique_ptr<GameObject>>& roots,
                     std::vector<std::string>& faults) = 0;
};

}  // namespace platform
