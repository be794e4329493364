#pragma once

#include <array>
#include <string_view>

namespace Prowler {

// The hero's attack controls: each is a virtual button of the engine's input, held by its
// on-screen button (an OnScreenButton of that name) and by a key of the engine's input. The
// window's controls table feeds unbound keyboard keys to engine keys of their own name, so these
// keys need no line of their own there; sprint and jump are the character kit's buttons, which
// the table binds to Left Shift and Space.
struct AttackBinding {
  std::string_view button;  // virtual button
  std::string_view key;     // engine key feeding it
};

namespace AttackBindings {
inline constexpr AttackBinding Fire{"Fire", "F"};              // twin gun, held
inline constexpr AttackBinding Grapple{"Grapple", "G"};        // rope grab of the enemy under the crosshair
inline constexpr AttackBinding JumpAttack{"JumpAttack", "R"};  // area attack
inline constexpr AttackBinding Kick{"Kick", "K"};              // melee kick
inline constexpr std::array kKeyed{Fire, Grapple, JumpAttack, Kick};
inline constexpr std::string_view kSprintButton = "Sprint";   // read by the character kit
// The ray gun (RayGun, on the hero's muzzles) needs no button: it fires while the primary pointer
// (mouse button 0 or a touch) is held, at what the camera ray through the pointer meets.
}  // namespace AttackBindings

}  // namespace Prowler
