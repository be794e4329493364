#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Bounds.h"
#include "platform/media/Material.h"

namespace platform {

class Registry;

// What draws an object: its materials by slot and the box it fills. A disabled renderer, or one on
// a hidden object, is not drawn.
//
// `materials` holds what the renderer draws with, shared assets as scene data names them. Asking
// for `material()` (or MaterialAt) gives the renderer its own copy of that slot, named
// "NAME (Instance)", made once and put in the slot, so that changing it changes this renderer
// only; `sharedMaterial()` gives the slot as it is, and changing a shared asset changes every
// renderer that draws with it.
class Renderer : public Component {
 public:
  static void Register(Registry& registry);

  std::vector<std::shared_ptr<Material>> materials;  // by slot
  glm::vec3 boundsSize{1.0f};                        // the mesh's size in its own space, metres
  glm::vec3 boundsCenter{0.0f};                      // the mesh's centre in its own space

  [[nodiscard]] bool isVisible() const noexcept { return isActiveAndEnabled(); }

  // Slot 0: this renderer's own copy, the material as it is, or a new one for the slot.
  [[nodiscard]] std::shared_ptr<Material> material() { return MaterialAt(0); }
  [[nodiscard]] std::shared_ptr<Material> sharedMaterial() const { return SharedMaterialAt(0); }
  void SetMaterial(std::shared_ptr<Material> material) { SetMaterialAt(0, std::move(material)); }

  // Null for an empty or missing slot. Setting a slot past the end adds empty slots before it.
  [[nodiscard]] std::shared_ptr<Material> MaterialAt(std::size_t slot);
  [[nodiscard]] std::shared_ptr<Material> SharedMaterialAt(std::size_t slot) const;
  void SetMaterialAt(std::size_t slot, std::shared_ptr<Material> material);
  // Own copies of every slot.
  [[nodiscard]] std::vector<std::shared_ptr<Material>> MaterialInstances();

  // The mesh's box in its own space, and the world box around it (placement, rotation, scale).
  [[nodiscard]] Bounds localBounds() const noexcept { return {boundsCenter, boundsSize}; }
  [[nodiscard]] Bounds bounds() const;

 protected:
  Renderer() = default;

 private:
  std::vector<std::shared_ptr<Material>> instances_;  // copies made for this renderer, by slot
};

}  // namespace platform
