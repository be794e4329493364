#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Bounds.h"

namespace platform {

class Registry;
class RigidBody;

// A volume that takes part in physics: the base of every shape. A solid volume collides; a
// trigger volume lets others pass and reports their entering, staying and leaving instead. A
// disabled volume, or one on a hidden object, takes no part in physics.
class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};  // the shape's centre in the object's local space, local units

  // The body this volume moves with: a RigidBody on its object or the nearest parent that has
  // one; null for a static volume.
  [[nodiscard]] RigidBody* attachedRigidbody() const;
  // Enabled, on a shown object, and not being destroyed.
  [[nodiscard]] bool InWorld() const noexcept { return isActiveAndEnabled() && !IsGone(); }
  // The world-space box enclosing the shape at the object's current placement and scale.
  [[nodiscard]] virtual Bounds bounds() const = 0;

  static void Register(Registry& registry);

 protected:
  // The world box enclosing a local box of this size around `center`.
  [[nodiscard]] Bounds BoxBounds(glm::vec3 size) const;
};

}  // namespace platform
