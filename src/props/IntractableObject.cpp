/*
 * Opens and closes a mini-game screen as the player crosses a trigger, and passes the mini-game's
 * success on. The completion event calls OnComplete(), which raises OnTaskCompleteEvent for
 * outside listeners. subscribedTo_ records the event in use, so that a subscription is undone on
 * the event it was made on. The progress bar's event is class-wide: a zone listening to it hears
 * any bar that completes, not just the one on its own screen.
 */
#include "props/IntractableObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/media/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "props/SafeCracker.h"
#include "state/GameConstants.h"
#include "ui/ProgressBar.h"

namespace Prowler {

platform::Event<> IntractableObject::OnTaskCompleteEvent;

void IntractableObject::Register(platform::Registry& r) {
  r.Component<IntractableObject>("Prowler::IntractableObject")
      .Field("ObjectToEnable", &IntractableObject::ObjectToEnable).Needed()
      .Method("OnComplete", &IntractableObject::OnComplete)
      .StaticMethod("ClearEvent", &IntractableObject::ClearEvent);
}

void IntractableObject::ResetStatics() { ClearEvent(); }

void IntractableObject::ClearEvent() { OnTaskCompleteEvent.Clear(); }

void IntractableObject::OnComplete() {
  if (!OnTaskCompleteEvent.empty()) OnTaskCompleteEvent.Raise();
}

platform::Event<>& IntractableObject::CompletionEvent() const {
  if (ObjectToEnable && ObjectToEnable->name() == kSafeScreenName) return SafeCracker::OnDoorCracked;
  return ProgressBar::onAnimationCompleteEvent;
}

void IntractableObject::SubscribeToCompletion() {
  // Dropping the old subscription first keeps it to one, or a single success would be relayed
  // twice. With no screen set the zone stays unsubscribed.
  UnsubscribeFromCompletion();
  if (!ObjectToEnable) return;
  subscribedTo_ = &CompletionEvent();
  subscribedTo_->Subscribe(this, [this] { OnComplete(); });
}

void IntractableObject::UnsubscribeFromCompletion() {
  if (subscribedTo_) subscribedTo_->UnsubscribeAll(this);
  subscribedTo_ = nullptr;
}

void IntractableObject::OnEnable() { SubscribeToCompletion(); }

void IntractableObject::OnDisable() { UnsubscribeFromCompletion(); }

bool IntractableObject::RespondsTo(const platform::Collider& other) const {
  return !GameConstants::isGameOver && ObjectToEnable && other.gameObject().CompareTag(kPlayerTag);
}

void IntractableObject::OnTriggerEnter(platform::Collider& other) {
  if (!RespondsTo(other)) return;
  // A safe screen hidden earlier has dropped this zone's subscription with all the others.
  SubscribeToCompletion();
  ObjectToEnable->SetActive(true);
}

// After game over RespondsTo() refuses, so walking out then leaves an open screen as it is.
void IntractableObject::OnTriggerExit(platform::Collider& other) {
  if (RespondsTo(other) && ObjectToEnable->activeInHierarchy()) ObjectToEnable->SetActive(false);
}

void IntractableObject::Update() {
  const platform::MeshRenderer* mesh = GetComponent<platform::MeshRenderer>();
  if (!mesh) return;
  // The offset lives in the shared material, so meshes using the same one scroll together and
  // several zones add up their steps. A single zone needs 200 frames for one texture width.
  if (const std::shared_ptr<platform::Material> highlight = mesh->sharedMaterial())
    highlight->mainTextureOffset = {highlight->mainTextureOffset.x + kHighlightScroll, 0.0f};
}

}  // namespace Prowler
