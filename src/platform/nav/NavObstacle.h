#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// A solid box cut out of the navigation surface: floors under, on and within climbing height of
// it are not walkable, and the surface keeps an agent radius away from its outline. The box
// follows its object's placement; it counts at the next bake while enabled on a shown object.
class NavObstacle final : public Component {
 public:
  static void Register(Registry& registry);

  glm::vec3 size{1.0f};    // full edge lengths, local units
  glm::vec3 center{0.0f};  // local units
};

}  // namespace platform
