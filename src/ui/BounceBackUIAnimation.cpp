/*
 * Pops a row of buttons in one by one using a routine and scale tweens. Enabling hides the row and
 * starts PopIn, which stores a handle for each tween so that HideButtons can cancel those still
 * running.
 */
#include "ui/BounceBackUIAnimation.h"

#include "platform/core/Registry.h"
#include "platform/ui/Tween.h"

namespace Prowler {

void BounceBackUIAnimation::Register(platform::Registry& r) {
  r.Component<BounceBackUIAnimation>("Prowler::BounceBackUIAnimation")
      .Field("ButtonsToShake", &BounceBackUIAnimation::ButtonsToShake)
      .Field("animationTime", &BounceBackUIAnimation::animationTime)
      .Method("ShowButtons", &BounceBackUIAnimation::ShowButtons)
      .Method("HideButtons", &BounceBackUIAnimation::HideButtons);
}

void BounceBackUIAnimation::OnEnable() {
  HideButtons();
  ShowButtons();
}

void BounceBackUIAnimation::OnDisable() { HideButtons(); }

void BounceBackUIAnimation::ShowButtons() { StartRoutine(PopIn()); }

void BounceBackUIAnimation::HideButtons() {
  // Cancelled before the scales are zeroed, since a running tween would go on enlarging its
  // button.
  for (platform::TweenHandle& growth : growths_) growth.Cancel();
  growths_.clear();
  for (const platform::Ref<platform::GameObject>& button : ButtonsToShake)
    if (button) button->transform().SetLocalScale(glm::vec3(0.0f));
}

platform::Routine BounceBackUIAnimation::PopIn() {
  // Indexed: the list may be changed from the console while the routine waits.
  for (std::size_t i = 0; i < ButtonsToShake.size(); ++i) {
    // At 0.2 s, three buttons start growing at 0.2, 0.4 and 0.6 s, and the last is full size at
    // 0.8 s.
    co_await platform::WaitRealtime(animationTime);
    if (i >= ButtonsToShake.size()) break;
    platform::GameObject* button = ButtonsToShake[i].Get();
    if (!button) continue;
    // Drops the handles of finished tweens, so the list holds just those worth cancelling.
    std::erase_if(growths_, [](const platform::TweenHandle& growth) { return !growth.IsActive(); });
    growths_.push_back(platform::Tween::Scale(*button, glm::vec3(1.0f), animationTime)
                           .SetEase(platform::Ease::OutBack)
                           .SetIgnoreTimeScale(true));
  }
}

}  // namespace Prowler
