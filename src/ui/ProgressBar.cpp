/*
 * Passes the end of a bar's fill on in a fixed order: scene hook, class-wide event, then the
 * mini-game's hiding.
 */
#include "ui/ProgressBar.h"

#include "platform/core/Registry.h"

namespace Prowler {

platform::Event<> ProgressBar::onAnimationCompleteEvent;

void ProgressBar::Register(platform::Registry& r) {
  r.Component<ProgressBar>("Prowler::ProgressBar")
      .Field("OnBarComplete", &ProgressBar::OnBarComplete)
      .Field("MiniGame", &ProgressBar::MiniGame)
      .Method("OnComplete", &ProgressBar::OnComplete)
      .StaticMethod("ClearEvent", &ProgressBar::ClearEvent);
}

void ProgressBar::ResetStatics() { ClearEvent(); }

void ProgressBar::ClearEvent() { onAnimationCompleteEvent.Clear(); }

void ProgressBar::OnComplete() {
  OnBarComplete.Invoke();
  onAnimationCompleteEvent.Raise();
  // Comes after both notifications, so hiding the mini-game cannot precede their handlers; an
  // empty reference skips the step.
  if (MiniGame && !MiniGame->CompareTag(kSelfClosingTag)) MiniGame->SetActive(false);
}

}  // namespace Prowler
