#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Label;
class Registry;
class Slider;
}  // namespace platform

namespace Prowler {

// The consent screen. In the first scene of the build order it asks the player once for consent
// to personalised adverts, starts the advert SDK with the answer (at once when the player has
// answered in an earlier run), fills the loading bar and loads the next scene 5 s later. In later
// scenes it only offers the privacy button.
class UserConsentManager : public platform::Component {
 public:
  static constexpr const char* kTermsShownKey = "TermsShown";    // 1 once the player has answered
  static constexpr const char* kUserConsentKey = "userConsent";  // 1 = consent given, 0 = refused

  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> TermsPanel;
  platform::Ref<platform::GameObject> PrivacyButton;
  platform::Ref<platform::GameObject> Background;
  platform::Ref<platform::Label> BlinkingText;  // animated by the scene, not by code
  bool userConsent = false;
  platform::Ref<platform::Slider> slider;  // loading bar, 0..1

  void OnClickYes();
  void OnClickNo();

 protected:
  void Start() override;

 private:
  void Answer(bool consent);
  void StartAds() const;
  void LoadNextScene();
  platform::Routine FillLoadingBar();
};

}  // namespace Prowler
