#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// The player cars. The value names are part of stored keys, so they are spelled as stored.
enum class CarName : int { Mustang_GT = 0, Lamborgini_Avantador = 1, American_Muscle = 2, Bogati_Veron = 3, Lykan_Hypersport = 4 };
// What the car is doing in a mission.
enum class CarState : int { Idle = 0, Driving = 1, Destroyed = 2 };
// The car's state in the garage; stored as its integer value.
enum class CarStatus : int { Locked = 1, Unlocked = 2, Equiped = 3 };
// The state of a light bar or tyre set in the garage; stored as its integer value.
enum class PropStatus : int { Locked = 1, Unlocked = 2, Eqquiped = 3 };

// The value name of a car, as it appears in stored keys.
[[nodiscard]] const char* CarNameText(CarName name) noexcept;

void RegisterCarEnums(platform::Registry& registry);

}  // namespace Prowler
