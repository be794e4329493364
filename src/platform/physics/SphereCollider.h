#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A ball volume. Under a non-uniform scale it stays a ball, sized by the largest scale factor.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // local units

  [[nodiscard]] Bounds bounds() const override;
  [[nodiscard]] VolumeShape shape() const override;

  static void Register(Registry& registry);
};

}  // namespace platform
