#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Material;
class Renderer;
}  // namespace platform

namespace Prowler {

// The blow-up of a wrecked car: the car's own collision volumes go, and every part in `parts`
// becomes a loose body thrown by a blast at the car's position, painted with `wreckMaterial` when
// that is set. Each part is logged as "Force Added : NAME".
void BlowApart(platform::GameObject& car, const std::vector<platform::Ref<platform::Renderer>>& parts,
               const std::shared_ptr<platform::Material>& wreckMaterial);

}  // namespace Prowler
