/*
 * Turns placements into text in two directions of use: PlacementName gives code such as
 * IconAdsWrapper the string to hand to the SDK, and RegisterPlaceholderName gives the registry the
 * name of each value. The two lists are written out separately, so a new placement has to be added
 * to the enumeration, the switch and the table.
 */
#include "ads/PlaceholderName.h"

#include "platform/core/Registry.h"

namespace Prowler {

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// has nothing to free. The switch has no default label, which lets a compiler warn when an
// enumerator is left out.
std::string_view PlacementName(PlaceholderName placement) noexcept {
  switch (placement) {
    case PlaceholderName::MainMenu: return "MainMenu";
    case PlaceholderName::SelectionScene: return "SelectionScene";
    case PlaceholderName::FinalScene: return "FinalScene";
    case PlaceholderName::OnSuccess: return "OnSuccess";
    case PlaceholderName::OnFailure: return "OnFailure";
    case PlaceholderName::OnPause: return "OnPause";
    case PlaceholderName::StoreScene: return "StoreScene";
    case PlaceholderName::Gameplay: return "Gameplay";
    case PlaceholderName::MidScene1: return "MidScene1";
    case PlaceholderName::MidScene2: return "MidScene2";
    case PlaceholderName::MidScene3: return "MidScene3";
    case PlaceholderName::AppExit: return "AppExit";
    case PlaceholderName::LoadingScene1: return "LoadingScene1";
    case PlaceholderName::LoadingScene2: return "LoadingScene2";
    case PlaceholderName::onReward: return "onReward";
    // Default is a placement with its own name, not the fallback for unknown numbers.
    case PlaceholderName::Default: return "Default";
  }
  // Reached by a number with no enumerator, for example 20, which lies in the gap between onReward
  // (15) and Default (27).
  return {};
}

// The strings here match those of PlacementName, including the lower-case start of onReward.
void RegisterPlaceholderName(platform::Registry& r) {
  r.Enum<PlaceholderName>("Prowler::PlaceholderName", {{"MainMenu", PlaceholderName::MainMenu},
                                                       {"SelectionScene", PlaceholderName::SelectionScene},
                                                       {"FinalScene", PlaceholderName::FinalScene},
                                                       {"OnSuccess", PlaceholderName::OnSuccess},
                                                       {"OnFailure", PlaceholderName::OnFailure},
                                                       {"OnPause", PlaceholderName::OnPause},
                                                       {"StoreScene", PlaceholderName::StoreScene},
                                                       {"Gameplay", PlaceholderName::Gameplay},
                                                       {"MidScene1", PlaceholderName::MidScene1},
                                                       {"MidScene2", PlaceholderName::MidScene2},
                                                       {"MidScene3", PlaceholderName::MidScene3},
                                                       {"AppExit", PlaceholderName::AppExit},
                                                       {"LoadingScene1", PlaceholderName::LoadingScene1},
                                                       {"LoadingScene2", PlaceholderName::LoadingScene2},
                                                       {"onReward", PlaceholderName::onReward},
                                                       {"Default", PlaceholderName::Default}});
}

}  // namespace Prowler
