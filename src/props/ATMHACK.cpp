/*
 * Blinks a sign until a progress bar reports completion, then shows the result and closes.
 * Update() drives the blinking, the event calls HackATM(), and its routine hides the object, which
 * in turn ends the subscription through OnDisable(). ishacked separates the two phases.
 */
#include "props/ATMHACK.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "ui/ProgressBar.h"

namespace Prowler {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ATMHACK::Register(platform::Registry& r) {
  r.Component<ATMHACK>("Prowler::ATMHACK")
      .Field("ThumbsUp", &ATMHACK::ThumbsUp)
      .Field("Cash", &ATMHACK::Cash)
      .Field("Process", &ATMHACK::Process)
      .Field("waitBeforeToggle", &ATMHACK::waitBeforeToggle)
      .Field("currentTime", &ATMHACK::currentTime)
      .Field("ObjectStatus", &ATMHACK::ObjectStatus)
      .Field("ishacked", &ATMHACK::ishacked)
      .Method("HackATM", &ATMHACK::HackATM);
}

void ATMHACK::OnEnable() {
  ProgressBar::onAnimationCompleteEvent.Subscribe(this, [this] { HackATM(); });
}

void ATMHACK::OnDisable() { ProgressBar::onAnimationCompleteEvent.UnsubscribeAll(this); }

void ATMHACK::Update() {
  if (ishacked) return;
  currentTime += platform::Time::deltaTime();
  // ObjectStatus is applied first and flipped after: starting from false, the first change, just
  // past 0.5 s, hides the sign and the second shows it.
  if (currentTime > waitBeforeToggle) {
    SetShown(Process, ObjectStatus);
    currentTime = 0.0f;
    ObjectStatus = !ObjectStatus;
  }
}

void ATMHACK::HackATM() {
  // Without this Update() would go on blinking and bring the sign back.
  ishacked = true;
  SetShown(Process, false);
  SetShown(Cash, true);
  SetShown(ThumbsUp, true);
  // A hidden mini-game is closed already; a routine cannot run on it anyway.
  if (gameObject().activeInHierarchy()) StartRoutine(CloseAfterDelay());
}

platform::Routine ATMHACK::CloseAfterDelay() {
  co_await platform::WaitSeconds(kCloseDelay);
  gameObject().SetActive(false);
}

}  // namespace Prowler
