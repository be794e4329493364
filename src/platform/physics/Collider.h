#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/VolumeShape.h"

namespace platform {

class Registry;
class RigidBody;
struct VolumeEntry;

// A volume that takes part in physics: the base of every shape. A solid volume collides; a
// trigger volume lets others pass and reports their entering, staying and leaving instead. A
// disabled volume, or one on a hidden object, takes no part in physics. A volume joins the
// physics world when it is enabled on a shown object and leaves it, ending its contacts, when it
// is disabled, hidden or destroyed.
class Collider : public Component {
 public:
  Collider() = default;
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // the shape's centre in the object's local space, local units

  // The body this volume moves with: a RigidBody on its object or the nearest parent that has
  // one; null for a static volume.
  [[nodiscard]] RigidBody* attachedRigidbody() const;
  // Enabled, on a shown object, and not being destroyed.
  [[nodiscard]] bool InWorld() const noexcept { return isActiveAndEnabled() && !IsGone(); }
  // The world-space box enclosing the shape at the object's current placement and scale.
  [[nodiscard]] virtual Bounds bounds() const = 0;
  // The solid this volume stands for at its object's current scale.
  [[nodiscard]] virtual VolumeShape shape() const = 0;
  // The volumes this one touched or overlapped at the end of the last physics step, in the order
  // they met it.
  [[nodiscard]] const std::vector<Ref<Collider>>& touching() const noexcept { return touching_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Register(Registry& registry);

 protected:
  // The world box enclosing a local box of this size around `center`.
  [[nodiscard]] Bounds BoxBounds(glm::vec3 size) const;
  // The object's scale in the world.
  [[nodiscard]] glm::vec3 ObjectScale() const;
  // `center` scaled by `scale` (the object's), the basis of every shape().
  [[nodiscard]] VolumeShape ScaledShape(VolumeShape::Kind kind, glm::vec3 scale) const;
  // The world's record of this volume while it is in the world.
  [[nodiscard]] VolumeEntry* physicsEntry() const noexcept { return physicsEntry_; }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  std::vector<Ref<Collider>> touching_;
  VolumeEntry* physicsEntry_ = nullptr;  // set while the volume is in the physics world
};

}  // namespace platform
