/*
 * Passes an animation's end event on to a scene hook, and polls the game-over flag each frame to
 * stop the animation.
 */
#include "props/VisibleAnimObj.h"

#include "platform/core/Registry.h"
#include "platform/media/Animation.h"
#include "state/GameConstants.h"

namespace Prowler {

void VisibleAnimObj::Register(platform::Registry& r) {
  r.Component<VisibleAnimObj>("Prowler::VisibleAnimObj")
      .Field("OnCompletEvent", &VisibleAnimObj::OnCompletEvent)
      .Method("OnAnimationCompleteEvent", &VisibleAnimObj::OnAnimationCompleteEvent);
}

void VisibleAnimObj::OnAnimationCompleteEvent() { OnCompletEvent.Invoke(); }

void VisibleAnimObj::Update() {
  if (!GameConstants::isGameOver) return;
  // Tested every frame while the game is over, so an animation started afterwards is stopped too.
  if (platform::Animation* animation = GetComponent<platform::Animation>(); animation && animation->IsPlaying())
    animation->Stop();
}

}  // namespace Prowler
