#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/PrefabLibrary.h"
#include "platform/core/SceneDocument.h"

namespace platform {

class GameObject;
class ObjectTemplate;
class Registry;
class Scene;

// Builds object trees from scene and template documents through the registry. Trees come out
// detached (no scene, nothing woken): every object and component first, then every field, with
// references resolved once the whole tree exists (they may point forward), then event hooks.
// Every fault of a document is reported as `FILE: PATH: message`, and a document with any fault
// builds nothing.
class SceneLoader {
 public:
  // Bounds on one build, so that a small file cannot exhaust the stack or the memory: objects
  // within objects (children, and templates within templates) at most kMaxDepth levels deep, and
  // at most kMaxObjects objects and kMaxComponents components in all, templates expanded.
  static constexpr std::size_t kMaxDepth = 100;
  static constexpr std::size_t kMaxObjects = 100000;
  static constexpr std::size_t kMaxComponents = 200000;

  // `prefabs` resolves template names that a document's own "prefabs" lack; may be null.
  SceneLoader(const Registry& registry, std::shared_ptr<PrefabLibrary> prefabs);

  // A persistent root whose name is already a root of `scene` is not built again: paths in the
  // loading scene that begin with its name reach the existing object instead.
  void SetPersistentScene(const Scene* scene) noexcept { persistent_ = scene; }

  // The scene's root objects, in file order; persistent ones carry the persistent flag, for the
  // engine to move them to the persistent scene once they are woken.
  bool BuildScene(const std::shared_ptr<const SceneDocument>& document,
                  std::vector<std::unique_ptr<GameObject>>& roots, std::vector<std::string>& faults) const;
  // A fresh tree from a template's description; null on any fault.
  [[nodiscard]] std::unique_ptr<GameObject> BuildTemplate(const ObjectTemplate& tpl,
                                                          std::vector<std::string>& faults) const;

 private:
  const Registry& registry_;
  std::shared_ptr<PrefabLibrary> prefabs_;
  const Scene* persistent_ = nullptr;
};

}  // namespace platform
