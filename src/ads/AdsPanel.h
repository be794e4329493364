#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// The gameplay advert panel of the non-story modes. Every 15 s of game time it reaches an advert
// slot; a slot that passes the remote advert delay is counted ("Adnumber"), reported to
// analytics, and, when an interstitial is ready, shown after a three-second countdown in real
// time with the player's controls hidden.
class AdsPanel : public platform::Component {
 public:
  static constexpr const char* kAdNumberKey = "Adnumber";  // stored count of advert slots reached

  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> Bg;  // backdrop behind the countdown
  platform::Ref<platform::Label> AdsText;  // countdown
  platform::Ref<platform::GameObject> SprintBtn;
  platform::Ref<platform::GameObject> ShootBtn;
  platform::Ref<platform::GameObject> JoyStick;
  platform::Ref<platform::GameObject> ShootBtn2;

 protected:
  void Start() override;

 private:
  platform::Routine CheckAd();
  platform::Routine ShowText();
  void ReachAdSlot();
  void SetAdsTextShown(bool shown);
};

}  // namespace Prowler
