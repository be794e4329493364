#pragma once

#include "platform/core/Component.h"

namespace platform {
class Button;
class Registry;
}  // namespace platform

namespace Prowler {

class JumpAttack;

// The jump attack's timing: the button turns the hero about after TurnTime and lands the area
// attack, with its particles, after JumpTime.
class ShootAttack : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Button> JumpButton;
  bool JumpAttackEnabled = true;
  platform::Ref<platform::GameObject> _particles;
  platform::Ref<JumpAttack> Player;
  float JumpTime = 0.5f;  // s from the button to the attack
  float TurnTime = 0.0f;  // s from the button to the turn

  static constexpr float kTurnSeconds = 2.0f;
  static constexpr float kParticleSeconds = 2.0f;

  void EnableJumpHandler();
  void Turn();
  void EnableJump();
};

}  // namespace Prowler
