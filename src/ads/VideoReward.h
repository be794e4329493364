#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// The rewarded-offer dialog. An offer button arms it with an offer; while the dialog is enabled,
// every rewarded-video completion pays the armed offer (free cash, the last level reward once more,
// or a control scheme unlock) and a failed video disarms it. The offer stays armed after paying.
class VideoReward : public platform::Component {
 public:
  // The offer the dialog is armed with.
  enum class Type : int { None = 0, getFreeCash = 1, doubleReward = 2, sheild = 3, Tilt = 4, Buttons = 5 };

  static constexpr int kFreeCash = 500;          // cash paid by the free-cash offer
  static constexpr float kMessageSeconds = 3.0f;  // game time a message stays up

  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static bool VideoAvailable;  // cleared when a dialog starts
  static int RewardToDouble;   // cash of the last level reward paid out

  platform::Ref<platform::GameObject> RewardDLG;          // message box
  platform::Ref<platform::Label> RewardHint;              // message text inside RewardDLG
  platform::Ref<platform::GameObject> Vid_Availible;      // watch control, shown while a video is ready
  platform::Ref<platform::GameObject> Vid_Not_Availible;  // shown instead when none is ready
  Type RewardType = Type::None;

  // Arms the dialog with offer `value` and shows whether a video is ready to pay it.
  void SetValue(int value);
  void OnVideoComplete_Event();
  void OnVideoFail_Event();
  // Shows a rewarded video through the advert gateway; its completion pays the armed offer.
  void RequestVideo();

  void OnVideoLoaded_Event() {}
  void ShowVideo_ButtonClick(int /*val*/) {}
  void WatchVideo() {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UnlockControls(std::string_view pref);
  void ShowMessage(std::string reason);
  platform::Routine DLGRoutine(std::string reason);
};

}  // namespace Prowler
