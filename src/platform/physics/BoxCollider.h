#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace platform {

// A box volume aligned with its object's axes.
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};  // full edge lengths, local units

  [[nodiscard]] Bounds bounds() const override { return BoxBounds(size); }
  [[nodiscard]] VolumeShape shape() const override;

  static void Register(Registry& registry);
};

}  // namespace platform
