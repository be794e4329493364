/*
 * Handles the buttons and the back key of the main panel. The exit panel starts hidden, is shown
 * by the back key and is hidden again by No_Exit_Button. Each button method plays the click before
 * it acts, and Play hands over to the SelectionManager found among the parents.
 */
#include "flow/MainMenuScript.h"

#include "flow/SelectionManager.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/services/Services.h"
#include "state/GameConstants.h"

namespace Prowler {

void MainMenuScript::Register(platform::Registry& r) {
  r.Component<MainMenuScript>("Prowler::MainMenuScript")
      .Field("ExitBG", &MainMenuScript::ExitBG)
      .Method("Yes_Exit_Button", &MainMenuScript::Yes_Exit_Button)
      .Method("No_Exit_Button", &MainMenuScript::No_Exit_Button)
      .Method("MoreApps", &MainMenuScript::MoreApps)
      .Method("Play", &MainMenuScript::Play);
}

void MainMenuScript::Start() {
  if (ExitBG) ExitBG->SetActive(false);
}

void MainMenuScript::Update() {
  // The key only shows the panel; pressing it again does not close it.
  if (ExitBG && platform::Engine::Instance().input().GetKeyUp(platform::Input::kBackKey)) ExitBG->SetActive(true);
}

void MainMenuScript::PlayClick() const {
  // The sound source is looked up at each click, and a root object without one leaves the buttons
  // silent but working.
  if (auto* click = transform().root().gameObject().GetComponent<platform::AudioSource>()) click->Play();
}

void MainMenuScript::Yes_Exit_Button() {
  PlayClick();
  platform::Services::Of(platform::Engine::Instance()).device().Quit();
}

void MainMenuScript::No_Exit_Button() {
  PlayClick();
  if (ExitBG) ExitBG->SetActive(false);
}

void MainMenuScript::MoreApps() {
  PlayClick();
  platform::Services::Of(platform::Engine::Instance()).device().OpenUrl(GameConstants::MOREAPPS);
}

void MainMenuScript::Play() {
  PlayClick();
  if (auto* menu = GetComponentInParent<SelectionManager>()) menu->LoadLevelSelection();
}

}  // namespace Prowler
