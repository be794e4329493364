/*
 * Start hands the limbs to animation and KinematicsFalse releases them to physics, both through
 * SetKinematic, which collects the bodies afresh at each switch.
 */
#include "ai/RagDollKinematics.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/physics/RigidBody.h"

namespace Prowler {

void RagDollKinematics::Register(platform::Registry& r) {
  r.Component<RagDollKinematics>("Prowler::RagDollKinematics")
      .Field("isDead", &RagDollKinematics::isDead)
      .Field("components", &RagDollKinematics::components)
      .Method("KinematicsFalse", &RagDollKinematics::KinematicsFalse);
}

void RagDollKinematics::Start() { SetKinematic(true); }

void RagDollKinematics::KinematicsFalse() {
  platform::Debug::Log(" " + std::string(65, '-'));
  SetKinematic(false);
}

void RagDollKinematics::SetKinematic(bool kinematic) {
  // Without this, the second switch would list each body twice.
  components.clear();
  // Inactive bodies are included so that a limb enabled later is already in the right mode.
  for (platform::RigidBody* body : GetComponentsInChildren<platform::RigidBody>(/*includeInactive=*/true)) {
    components.emplace_back(body);
    body->isKinematic = kinematic;
  }
}

}  // namespace Prowler
