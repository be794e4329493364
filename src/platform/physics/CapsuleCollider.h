#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule volume: a cylinder with half-ball ends, along one of its object's axes. Under a
// non-uniform scale the height follows the scale along the axis and the radius the largest of
// the other two.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // local units
  float height = 2.0f;  // end to end, ends included, local units; never less than 2 × radius
  int direction = 1;    // the axis it lies along: 0 = X, 1 = Y, 2 = Z

  [[nodiscard]] Bounds bounds() const override;
  [[nodiscard]] VolumeShape shape() const override;

  static void Register(Registry& registry);
};

}  // namespace platform
