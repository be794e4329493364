/*
 * Makes the button hooks reachable by name through the registry, each string matching the member
 * it points to. Nothing else happens here: the component holds no state and its handlers have
 * empty bodies, so they may be called in any order and any number of times.
 */
#include "analytics/GAListener.h"

#include "platform/core/Registry.h"

namespace Prowler {

// Scene bindings go by these strings, so a string must stay as it is even if the C++ member behind
// it is renamed. The two consent hooks store no answer.
void GAListener::Register(platform::Registry& r) {
  r.Component<GAListener>("Prowler::GAListener")
      .Method("Play_BtnClick", &GAListener::Play_BtnClick)
      .Method("MoreApps_BtnClick", &GAListener::MoreApps_BtnClick)
      .Method("RateUs_BtnClick", &GAListener::RateUs_BtnClick)
      .Method("PrivacyPolicy_BtnClick", &GAListener::PrivacyPolicy_BtnClick)
      .Method("Exit_BtnClick", &GAListener::Exit_BtnClick)
      .Method("Back_BtnClick", &GAListener::Back_BtnClick)
      .Method("PauseResume_BtnClick", &GAListener::PauseResume_BtnClick)
      .Method("PauseMainMenu_BtnClick", &GAListener::PauseMainMenu_BtnClick)
      .Method("PauseRestart_BtnClick", &GAListener::PauseRestart_BtnClick)
      .Method("LevelCompleteNext_BtnClick", &GAListener::LevelCompleteNext_BtnClick)
      .Method("LevelCompleteMainMenu_BtnClick", &GAListener::LevelCompleteMainMenu_BtnClick)
      .Method("LevelCompleteRestart_BtnClick", &GAListener::LevelCompleteRestart_BtnClick)
      .Method("LevelFailedMainMenu_BtnClick", &GAListener::LevelFailedMainMenu_BtnClick)
      .Method("LevelFailedRestart_BtnClick", &GAListener::LevelFailedRestart_BtnClick)
      .Method("ExitYes_BtnClick", &GAListener::ExitYes_BtnClick)
      .Method("ExitNo_BtnClick", &GAListener::ExitNo_BtnClick)
      .Method("UserConsentYes_BtnClick", &GAListener::UserConsentYes_BtnClick)
      .Method("UserConsentNo_BtnClick", &GAListener::UserConsentNo_BtnClick);
}

}  // namespace Prowler
