/*
 * Runs the start-up consent step. Start takes one of three paths, chosen by the active scene and
 * the stored answer, and a player's answer comes back through Answer. In the first scene a stored
 * or fresh answer starts the adverts and then schedules the next scene. The preference store
 * carries the answer between runs under two keys, so a refusal is remembered as well as a consent.
 */
#include "ads/UserConsentManager.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Prowler {

namespace {

constexpr float kNextSceneDelay = 5.0f;  // seconds
constexpr int kNextSceneIndex = 1;       // build index
// From empty the bar needs about 100 steps of 0.02 s, nominally 2 s, so it is meant to be full
// before the 5 s scene delay ends.
constexpr float kBarStep = 0.01f;        // of the whole bar
constexpr double kBarStepTime = 0.02;    // seconds

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool InFirstScene() { return platform::Engine::Instance().activeScene().buildIndex() == 0; }

}  // namespace

void UserConsentManager::Register(platform::Registry& r) {
  r.Component<UserConsentManager>("Prowler::UserConsentManager")
      .Field("TermsPanel", &UserConsentManager::TermsPanel)
      .Field("PrivacyButton", &UserConsentManager::PrivacyButton)
      .Field("Background", &UserConsentManager::Background)
      .Field("BlinkingText", &UserConsentManager::BlinkingText)
      .Field("userConsent", &UserConsentManager::userConsent)
      .Field("slider", &UserConsentManager::slider)
      .Method("OnClickYes", &UserConsentManager::OnClickYes)
      .Method("OnClickNo", &UserConsentManager::OnClickNo);
}

void UserConsentManager::Start() {
  platform::Engine& engine = platform::Engine::Instance();
  platform::Services::Of(engine).device().KeepScreenAwake();
  if (!InFirstScene()) {
    SetShown(Background, false);
    SetShown(PrivacyButton, true);
    return;
  }
  // A missing key reads as 0, so a first run shows the panel and waits here for Answer.
  if (engine.prefs().GetInt(kTermsShownKey, 0) == 0) {
    SetShown(TermsPanel, true);
    return;
  }
  userConsent = engine.prefs().GetInt(kUserConsentKey, 0) != 0;
  StartAds();
  LoadNextScene();
}

void UserConsentManager::OnClickYes() { Answer(true); }

void UserConsentManager::OnClickNo() { Answer(false); }

void UserConsentManager::Answer(bool consent) {
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  prefs.SetInt(kUserConsentKey, consent ? 1 : 0);
  prefs.SetInt(kTermsShownKey, 1);
  userConsent = consent;
  StartAds();
  SetShown(TermsPanel, false);
  // An answer given in a later scene only updates the choice; loading here would restart the
  // player's progress through the scenes.
  if (InFirstScene()) LoadNextScene();
}

void UserConsentManager::StartAds() const {
  if (AdsManagerWrapper* gateway = AdsManagerWrapper::Instance.Get()) gateway->initialize(userConsent);
}

void UserConsentManager::LoadNextScene() {
  if (slider) StartRoutine(FillLoadingBar());
  Invoke([] { platform::Engine::Instance().LoadScene(kNextSceneIndex); }, kNextSceneDelay);
}

platform::Routine UserConsentManager::FillLoadingBar() {
  // The slider is tested again after each wait because it can disappear while the routine is
  // suspended.
  while (slider && slider->value() < 1.0f) {
    slider->SetValue(slider->value() + kBarStep);
    co_await platform::WaitSeconds(kBarStepTime);
  }
}

}  // namespace Prowler
