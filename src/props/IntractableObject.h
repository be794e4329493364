#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A trigger zone around a mission object (a safe, an ATM): the player walking in opens the
// object's mini-game screen, walking out closes it, and the mini-game's success is relayed as a
// class-wide event. The zone's mesh scrolls its highlight texture sideways every frame.
class IntractableObject : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr std::string_view kSafeScreenName = "SafeCracking";  // relays the safe's event
  static constexpr std::string_view kPlayerTag = "Player";
  static constexpr float kHighlightScroll = 0.005f;  // texture widths per frame

  // Raised when the opened mini-game succeeds, while someone listens.
  static platform::Event<> OnTaskCompleteEvent;

  platform::Ref<platform::GameObject> ObjectToEnable;  // the mini-game or progress-bar screen

  void OnComplete();
  static void ClearEvent();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  // The safe cracker's event when the screen is the safe's, else the progress bar's.
  [[nodiscard]] platform::Event<>& CompletionEvent() const;
  // Subscribes OnComplete once; safe to repeat (the safe drops its subscribers whenever hidden).
  void SubscribeToCompletion();
  void UnsubscribeFromCompletion();
  [[nodiscard]] bool RespondsTo(const platform::Collider& other) const;

  platform::Event<>* subscribedTo_ = nullptr;  // the event OnComplete listens to, if any
};

}  // namespace Prowler
