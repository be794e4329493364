#pragma once

#include <array>
#include <string_view>

namespace Prowler {

// The hero's attack controls: each is a virtual button of the engine's input, fed by its
// on-screen button, and a key that feeds the same button.
struct AttackBinding {
  std::string_view button;  // virtual button, fed by the on-screen control of that name
  std::string_view key;     // keyboard key feeding it
};

namespace AttackBindings {
inline constexpr AttackBinding Fire{"Fire", "F"};              // twin gun, held
inline constexpr AttackBinding Grapple{"Grapple", "G"};        // rope grab of what the crosshair shows
inline constexpr AttackBinding JumpAttack{"JumpAttack", "Q"};  // area attack
inline constexpr AttackBinding Kick{"Kick", "E"};              // melee kick
inline constexpr AttackBinding Sprint{"Sprint", "LeftShift"};  // sprint, read by the character kit
inline constexpr AttackBinding Jump{"Jump", "Space"};          // jump, read by the character kit
inline constexpr std::array kAll{Fire, Grapple, JumpAttack, Kick, Sprint, Jump};
}  // namespace AttackBindings

}  // namespace Prowler
