#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// A solid box the navigation surface is baked on: its top (any face no steeper than the agents'
// maximum slope) is walkable. The box follows its object's placement (position, rotation,
// scale); it counts at the next bake while enabled on a shown object.
class NavWalkable final : public Component {
 public:
  static void Register(Registry& registry);

  glm::vec3 size{1.0f};    // full edge lengths, local units
  glm::vec3 center{0.0f};  // local units
};

}  // namespace platform
