/*
 * Turns key presses into virtual buttons, and those buttons into attacks, once per frame. Keys are
 * fed first, then a dead hero is stopped, then the fire state and the single-press attacks are
 * read. Firing is passed on only when it changes, while the other attacks react to the press
 * itself.
 */
#include "player/HeroControls.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/packages/CharacterHealth.h"
#include "player/AttackBindings.h"
#include "player/PlayerLaser.h"
#include "player/PlayerWeapon.h"
#include "player/ShootAttack.h"
#include "player/SprintAttack.h"

namespace Prowler {

namespace {

template <typename T>
void DefaultBelow(platform::Ref<T>& ref, const platform::Component& owner) {
  // A reference set in the scene is kept; otherwise the first match is taken, inactive objects
  // included, and with no match the reference stays null.
  if (ref) return;
  const auto found = owner.GetComponentsInChildren<T>(/*includeInactive=*/true);
  if (!found.empty()) ref = found.front();
}

}  // namespace

void HeroControls::Register(platform::Registry& r) {
  r.Component<HeroControls>("Prowler::HeroControls")
      .Field("Laser", &HeroControls::Laser)
      .Field("Weapon", &HeroControls::Weapon)
      .Field("AreaAttack", &HeroControls::AreaAttack)
      .Field("Sprint", &HeroControls::Sprint)
      .Field("firing", &HeroControls::firing);
}

void HeroControls::Start() {
  DefaultBelow(Laser, *this);
  DefaultBelow(Weapon, *this);
  DefaultBelow(AreaAttack, *this);
  DefaultBelow(Sprint, *this);
}

void HeroControls::Update() {
  // Comes before the death check so that a key let go after death still releases its button.
  FeedKeys();
  // A fallen hero fights no more: its gun stops and its attack buttons do nothing.
  if (const auto* health = GetComponent<platform::CharacterHealth>(); health && health->isDead) {
    // Goes through SetFiring so that a gun held at the moment of death is told to stop, once.
    SetFiring(false);
    return;
  }
  const platform::Input& input = platform::Engine::Instance().input();
  SetFiring(input.GetButton(AttackBindings::Fire.button));
  if (input.GetButtonDown(AttackBindings::Grapple.button) && Laser) Laser->Grapple();
  if (input.GetButtonDown(AttackBindings::JumpAttack.button) && AreaAttack) AreaAttack->EnableJumpHandler();
  if (input.GetButtonDown(AttackBindings::Kick.button) && Laser) Laser->OnKickButtonDownEvent();
  if (Sprint) {
    if (input.GetButtonDown(AttackBindings::kSprintButton)) Sprint->SprintHandler();
    if (input.GetButtonUp(AttackBindings::kSprintButton)) Sprint->StopSound();
  }
}

// A key pressed or let go this frame presses or releases its button from the next frame on.
void HeroControls::FeedKeys() {
  platform::Input& input = platform::Engine::Instance().input();
  for (const AttackBinding& binding : AttackBindings::kKeyed) {
    if (input.GetKeyDown(binding.key)) input.SetButton(binding.button, true);
    // The release is handled second, so a key reported both down and up in one frame ends with its
    // button released.
    if (input.GetKeyUp(binding.key)) input.SetButton(binding.button, false);
  }
}

void HeroControls::SetFiring(bool held) {
  // Holding fire for ten frames gives one start call, and letting go gives one stop call.
  if (held == firing) return;
  firing = held;
  if (Weapon) Weapon->shooting(held);
  if (Laser) Laser->ShootGun(held);
}

}  // namespace Prowler
