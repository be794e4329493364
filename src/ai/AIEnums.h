#pragma once

namespace platform {
class Registry;
}

namespace AIPackage {

// The kind of an on-foot character. The first three run the same state machine and differ only
// by their scene settings; Corvane_Hostile is driven by the character kit's own AI controller.
enum class Type : int { Civilian = 0, Hostile = 1, Hostile_WithGun = 2, Corvane_Hostile = 3 };
// What an on-foot character is doing.
enum class State : int { Idle = 0, Patrol = 1, Escape = 2, Chase = 3, Attack = 4, Arrest = 5, Alert = 6, Dead = 7 };
// What a hit or a death triggers.
enum class Reaction : int {
  None = 0,
  KillCount = 1,
  Surrender = 2,
  LevelFail = 3,
  LevelComplete = 4,
  Escape = 5,
  Alert = 6
};
// What seeing the target triggers.
enum class Action : int { None = 0, Escape = 1, Attack = 2, Surrender = 3, Chase = 4, Alert = 5 };
enum class AnimatorState : int {
  Idle = 0,
  Run = 1,
  Walk = 2,
  Crouch = 3,
  Shoot = 4,
  Dead = 5,
  Surrender = 6,
  Aim = 7,
  TakeHit = 8,
  None = 9
};
enum class DeathEffect : int { Animation = 0, Ragdoll = 1 };
// The order of patrol points while alerted.
enum class MovementType : int { Random = 0, Fixed = 1 };
enum class TargetStatus : int { Undetected = 0, Detected = 1, Lost = 2 };
// Where a hit landed.
enum class DamagePoint : int { None = 0, HeadShot = 1, UpperBody = 2, LowerBody = 3 };

void RegisterAIEnums(platform::Registry& registry);

}  // namespace AIPackage
