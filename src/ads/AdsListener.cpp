/*
 * Binds the class's empty handlers to names in the type registry, so that a hook naming one finds
 * a method and the call does nothing. The strings repeat the methods' spelling exactly, odd ones
 * included, since lookup goes by name.
 */
#include "ads/AdsListener.h"

#include "platform/core/TypeBuilder.h"

namespace Prowler {

void AdsListener::Register(platform::Registry& r) {
  r.Component<AdsListener>("Prowler::AdsListener")
      .Method("RequestIntSelection", &AdsListener::RequestIntSelection)
      .Method("RequestIntGameplay", &AdsListener::RequestIntGameplay)
      .Method("MainMenuPlay", &AdsListener::MainMenuPlay)
      .Method("NextLevelSelectoion", &AdsListener::NextLevelSelectoion)
      .Method("RequectRect", &AdsListener::RequectRect)
      .Method("CallingRect", &AdsListener::CallingRect)
      .Method("DestroyRect", &AdsListener::DestroyRect)
      .Method("LevelFailed", &AdsListener::LevelFailed)
      .Method("Pause", &AdsListener::Pause)
      .Method("LevelComplete", &AdsListener::LevelComplete);
}

}  // namespace Prowler
