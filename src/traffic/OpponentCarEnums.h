#pragma once

namespace platform {
class Registry;
}

namespace MyCarAI {

// What an opponent car is doing; its state routine runs the routine of the current value.
enum class OpponentState : int { Idle = 0, Move = 1, Escape = 2, Busted = 3, Destroy = 4 };
// The order of paths after an escape leg: the patrol ping-pong, or a random other path.
enum class EscapePathType : int { Fixed = 0, Random = 1 };
// What the mission hears when an opponent car is destroyed or busted.
enum class Reaction : int { None = 0, LevelFail = 1, LevelComplete = 2, IncKillCount = 3 };

void RegisterOpponentCarEnums(platform::Registry& registry);

}  // namespace MyCarAI
