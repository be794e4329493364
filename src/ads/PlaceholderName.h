#pragma once

#include <string_view>

namespace platform {
class Registry;
}

namespace Prowler {

// The advert placement passed with every advert request. The SDK's configuration maps each one
// to a network and format; the game only chooses the placement.
enum class PlaceholderName : int {
  MainMenu = 1,
  SelectionScene = 2,
  FinalScene = 3,
  OnSuccess = 4,
  OnFailure = 5,
  OnPause = 6,
  StoreScene = 7,
  Gameplay = 8,
  MidScene1 = 9,
  MidScene2 = 10,
  MidScene3 = 11,
  AppExit = 12,
  LoadingScene1 = 13,
  LoadingScene2 = 14,
  onReward = 15,
  Default = 27,
};

// The placement's name as the SDK knows it ("OnSuccess"); empty for a value outside the list.
[[nodiscard]] std::string_view PlacementName(PlaceholderName placement) noexcept;

void RegisterPlaceholderName(platform::Registry& registry);

}  // namespace Prowler
