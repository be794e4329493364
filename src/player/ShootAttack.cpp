/*
 * Sequences a jump attack with delayed calls. EnableJumpHandler() queues the turn and the blow
 * independently, and the blow queues the hiding of its particles. With the defaults the turn runs
 * from 0 to 2 s, the blow falls at 0.5 s in mid-turn, and the particles go at 2.5 s.
 */
#include "player/ShootAttack.h"

#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"
#include "player/JumpAttack.h"

namespace Prowler {

void ShootAttack::Register(platform::Registry& r) {
  r.Component<ShootAttack>("Prowler::ShootAttack")
      .Field("JumpButton", &ShootAttack::JumpButton)
      .Field("JumpAttackEnabled", &ShootAttack::JumpAttackEnabled)
      .Field("_particles", &ShootAttack::_particles)
      .Field("Player", &ShootAttack::Player)
      .Field("JumpTime", &ShootAttack::JumpTime)
      .Field("TurnTime", &ShootAttack::TurnTime)
      .Method("EnableJumpHandler", &ShootAttack::EnableJumpHandler)
      .Method("Turn", &ShootAttack::Turn)
      .Method("EnableJump", &ShootAttack::EnableJump);
}

void ShootAttack::EnableJumpHandler() {
  Invoke([this] { Turn(); }, TurnTime);
  Invoke([this] { EnableJump(); }, JumpTime);
}

void ShootAttack::Turn() {
  glm::vec3 euler = transform().localEulerAngles();
  // Measured from the angle at the time of the call: 30 leads to 210.
  euler.y += 180.0f;
  platform::Tween::RotateLocal(gameObject(), euler, kTurnSeconds);
}

void ShootAttack::EnableJump() {
  if (_particles) _particles->SetActive(true);
  if (Player) Player->DoAction();
  Invoke(
      [this] {
        // Checked again because the reference is read when the delay ends, not when it is queued.
        if (_particles) _particles->SetActive(false);
      },
      kParticleSeconds);
}

}  // namespace Prowler
