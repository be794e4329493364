#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Who a traffic vehicle is: only enemies start by themselves and take damage.
enum class CarType : int { None = 0, Civilian = 1, Enemy = 2 };
// What a traffic vehicle is doing.
enum class TrafficCarState : int { Idle = 0, Move = 1, Escape = 2, Dead = 3 };
// How a damaged enemy vehicle reacts.
enum class CarReaction : int { None = 0, Surrender = 1, Escape = 2 };
// What a traffic vehicle's death is meant to tell the mission; scene configuration.
enum class CarDeathReaction : int { None = 0, KillCount = 1, LevelComplete = 2, LevelFail = 3 };

void RegisterTrafficEnums(platform::Registry& registry);

}  // namespace Prowler
