#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Targets for scene hooks at advert moments of the menus and levels. None of them requests an
// advert: the game's advert requests are made where those moments happen, and a failed level or
// a pause shows none.
class AdsListener : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  void RequestIntSelection() {}
  void RequestIntGameplay() {}
  void MainMenuPlay() {}
  void NextLevelSelectoion() {}
  void RequectRect() {}
  void CallingRect() {}
  void DestroyRect() {}
  void LevelFailed() {}
  void Pause() {}
  void LevelComplete() {}
};

}  // namespace Prowler
