#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A pointer-aimed gun: while the primary pointer is held it sends a shot effect from this object
// to what the camera ray through the pointer meets, at most once per shootRate seconds. The ray
// meets solid volumes of the layers of `mask` only: a gun on the hero must not shoot the hero or
// its sensing sphere, which the camera ray behind the hero passes through first.
class RayGun : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  float shootRate = 0.2f;              // s between shots
  float m_shootRateTimeStamp = 0.0f;   // game time of the next allowed shot
  platform::TemplateRef shotPrefab;    // carries a ShotEffect
  glm::vec3 hit{0.0f};                 // last point hit
  float range = 1000.0f;               // m
  int mask = ~(1 << 2);                // layers the ray meets (all but ignore-raycast)

  static constexpr float kShotLifetime = 2.0f;  // s

 protected:
  void Update() override;
};

}  // namespace Prowler
