#pragma once

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class Registry;
}  // namespace platform

namespace Prowler {

// A simple alternative menu: a main menu, a level selection and a loading screen, each button
// with a click from the sound source on this object.
class SelectionManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> MainMenu;
  platform::Ref<platform::GameObject> LevelSelection;
  platform::Ref<platform::GameObject> Loading;

  // Click; show the main menu, hide the level selection and the loading screen.
  void LoadMainMenu();
  // Click; hide the main menu and the loading screen, show the level selection.
  void LoadLevelSelection();
  void ShowLoading();
  // Click; load the gameplay scene.
  void Play();

 protected:
  void Start() override;

 private:
  void PlayClick();

  platform::Ref<platform::AudioSource> click_;  // the sound source on this object (run time)
};

}  // namespace Prowler
