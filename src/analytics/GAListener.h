#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Targets for the menu and end-dialog buttons' hooks, kept so that scenes may bind them; none
// of them reports anything.
class GAListener : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  void Play_BtnClick() {}
  void MoreApps_BtnClick() {}
  void RateUs_BtnClick() {}
  void PrivacyPolicy_BtnClick() {}
  void Exit_BtnClick() {}
  void Back_BtnClick() {}
  void PauseResume_BtnClick() {}
  void PauseMainMenu_BtnClick() {}
  void PauseRestart_BtnClick() {}
  void LevelCompleteNext_BtnClick() {}
  void LevelCompleteMainMenu_BtnClick() {}
  void LevelCompleteRestart_BtnClick() {}
  void LevelFailedMainMenu_BtnClick() {}
  void LevelFailedRestart_BtnClick() {}
  void ExitYes_BtnClick() {}
  void ExitNo_BtnClick() {}
  void UserConsentYes_BtnClick() {}
  void UserConsentNo_BtnClick() {}
};

}  // namespace Prowler
