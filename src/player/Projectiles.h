#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Camera;
class Registry;
class RigidBody;
struct Collision;
}  // namespace platform

namespace Prowler {

// A projectile pushed along its forward and drawn toward the point 100 m ahead of the main
// camera (plus offset), at most 1 m per physics step.
class PlayerShoot : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::RigidBody> rb;  // its own body when unset
  platform::Ref<platform::GameObject> player;
  glm::vec3 offset{0.0f};

  static constexpr float kPush = 1.0f;         // N along its forward
  static constexpr float kAhead = 100.0f;      // m ahead of the camera
  static constexpr float kMaxStep = 1.0f;      // m per physics step

  void destroy();

 protected:
  void FixedUpdate() override;
};

// A projectile flying to the main camera at `speed`.
class ShootBullet : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  float speed = 1.0f;  // m/s
  platform::Ref<platform::Camera> c;  // the main camera when unset

 protected:
  void Update() override;
};

// On the twin gun's bullet: a bullet that meets an "Enemy" hurts it by `damage` and is gone.
class BulletBehaviour : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  int damage = 5;  // health taken from the enemy hit

 protected:
  void OnCollisionEnter(const platform::Collision& collision) override;

 private:
  bool spent_ = false;
};

}  // namespace Prowler
