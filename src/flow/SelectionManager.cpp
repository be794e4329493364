/*
 * Switches a small menu between its main page, level selection and loading screen. Start sets the
 * first state and finds the click sound, which the page buttons and Play use before they act. No
 * choice is remembered between scene loads.
 */
#include "flow/SelectionManager.h"

#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"

namespace Prowler {

namespace {
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void SelectionManager::Register(platform::Registry& r) {
  r.Component<SelectionManager>("Prowler::SelectionManager")
      .Field("MainMenu", &SelectionManager::MainMenu)
      .Field("LevelSelection", &SelectionManager::LevelSelection)
      .Field("Loading", &SelectionManager::Loading)
      .Method("LoadMainMenu", &SelectionManager::LoadMainMenu)
      .Method("LoadLevelSelection", &SelectionManager::LoadLevelSelection)
      .Method("ShowLoading", &SelectionManager::ShowLoading)
      .Method("Play", &SelectionManager::Play);
}

void SelectionManager::Start() {
  click_ = GetComponent<platform::AudioSource>();
  // The time scale is global, so a pause (0) or slow motion (0.1) from an earlier scene would
  // otherwise carry over.
  platform::Time::SetTimeScale(1.0f);
  SetShown(MainMenu, true);
  SetShown(LevelSelection, false);
  SetShown(Loading, false);
}

// Without an AudioSource on this object, the buttons work silently.
void SelectionManager::PlayClick() {
  if (click_) click_->Play();
}

void SelectionManager::LoadMainMenu() {
  PlayClick();
  SetShown(MainMenu, true);
  SetShown(LevelSelection, false);
  SetShown(Loading, false);
}

void SelectionManager::LoadLevelSelection() {
  PlayClick();
  SetShown(MainMenu, false);
  SetShown(Loading, false);
  SetShown(LevelSelection, true);
}

// Leaves the other two objects as they are; LoadMainMenu or LoadLevelSelection hides it again.
void SelectionManager::ShowLoading() { SetShown(Loading, true); }

void SelectionManager::Play() {
  PlayClick();
  platform::Engine::Instance().LoadScene("GamePlay");
}

}  // namespace Prowler
