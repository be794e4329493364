/*
 * Hands out materials by slot and computes the world box. `materials` is what counts for drawing,
 * while `instances_` remembers which copies belong to this renderer. MaterialAt compares the two
 * to decide whether a slot still needs its own copy.
 */
#include "platform/media/Renderer.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

void Renderer::Register(Registry& r) {
  r.Component<Renderer>("Renderer")
      .Field("materials", &Renderer::materials)
      .Field("boundsSize", &Renderer::boundsSize)
      .Field("boundsCenter", &Renderer::boundsCenter)
      .Method("SetMaterial", &Renderer::SetMaterial)
      .Method("IsVisible", &Renderer::isVisible);
}

std::shared_ptr<Material> Renderer::MaterialAt(std::size_t slot) {
  if (slot >= materials.size() || !materials[slot]) return nullptr;
  if (instances_.size() < materials.size()) instances_.resize(materials.size());
  std::shared_ptr<Material>& current = materials[slot];
  // A mismatch means the slot holds a shared or newly assigned material, so it is cloned. Later
  // calls find the pointers equal and return the same copy.
  if (instances_[slot] != current) {
    instances_[slot] = current->Clone(current->name() + " (Instance)");
    current = instances_[slot];
  }
  return current;
}

std::shared_ptr<Material> Renderer::SharedMaterialAt(std::size_t slot) const {
  return slot < materials.size() ? materials[slot] : nullptr;
}

void Renderer::SetMaterialAt(std::size_t slot, std::shared_ptr<Material> material) {
  if (slot >= materials.size()) materials.resize(slot + 1);
  // `instances_` is left alone: the next MaterialAt sees the difference, and putting the
  // renderer's own copy back causes no new clone.
  materials[slot] = std::move(material);
}

std::vector<std::shared_ptr<Material>> Renderer::MaterialInstances() {
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(materials.size());
  for (std::size_t slot = 0; slot < materials.size(); ++slot) out.push_back(MaterialAt(slot));
  return out;
}

Bounds Renderer::bounds() const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const glm::vec3 halfSize = boundsSize * 0.5f;
  // Each world axis takes the reach of all three rotated and scaled local half-axes.
  glm::vec3 reach{0.0f};
  // Absolute values keep opposite signs from cancelling. A 2 x 1 x 1 box turned 90 degrees about Y
  // reaches 0.5, 0.5 and 1, giving a size of 1 x 1 x 2.
  for (int axis = 0; axis < 3; ++axis)
    for (int local = 0; local < 3; ++local) reach[axis] += std::abs(toWorld[local][axis]) * halfSize[local];
  return {glm::vec3(toWorld * glm::vec4(boundsCenter, 1.0f)), reach * 2.0f};
}

}  // namespace platform
