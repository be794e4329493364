#pragma once

#include <glm/glm.hpp>

namespace platform {

struct VolumeEntry;

// One volume a ray met, as the physics world finds it.
struct RayMeeting {
  VolumeEntry* volume = nullptr;
  float fraction = 0.0f;  // along the ray, 0 at its start, 1 at its end
  glm::vec3 normal{0.0f};  // unit, world
};

}  // namespace platform
