#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The alternative menu's main panel: the exit confirmation on the back key, more apps, and play,
// which opens the level selection of the SelectionManager above it. Every button clicks with the
// sound source on the root object.
class MainMenuScript : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> ExitBG;  // exit-confirmation panel

  void Yes_Exit_Button();
  void No_Exit_Button();
  void MoreApps();
  void Play();

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlayClick() const;
};

}  // namespace Prowler
