/*
 * Exposes the material list to the registry and, at start, puts one drawn material on the object's
 * renderer.
 */
#include "traffic/RandomMaterial.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"

namespace Prowler {

void RandomMaterial::Register(platform::Registry& r) {
  r.Component<RandomMaterial>("Prowler::RandomMaterial").Field("_mat", &RandomMaterial::_mat);
}

void RandomMaterial::Start() {
  auto* renderer = GetComponent<platform::Renderer>();
  // An empty list has no valid index to draw, so the renderer keeps its material.
  if (!renderer || _mat.empty()) return;
  const int drawn = platform::Engine::Instance().random().Range(0, static_cast<int>(_mat.size()));
  renderer->SetMaterial(_mat[static_cast<std::size_t>(drawn)]);
}

}  // namespace Prowler
