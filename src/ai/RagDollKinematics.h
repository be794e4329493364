#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Registry;
class RigidBody;
}  // namespace platform

namespace Prowler {

// Switches a character's limbs between animated (kinematic, from the level start) and ragdoll.
class RagDollKinematics : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  bool isDead = false;
  std::vector<platform::Ref<platform::RigidBody>> components;  // every body under the character

  // The limbs fall freely.
  void KinematicsFalse();

 protected:
  void Start() override;

 private:
  void SetKinematic(bool kinematic);
};

}  // namespace Prowler
