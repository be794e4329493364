#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Label;
class Registry;
}  // namespace platform

namespace Kestrel {

// The menu framework's rewarded-video prompt: one request at a time, each with its title, its
// reward text, the reward paid when the video completes and an optional reaction to cancelling.
// With no video ready the watch button does nothing and the prompt stays open.
class WatchVideoAdHandler : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Label> TitleText;
  platform::Ref<platform::Label> RewardforText;
  platform::Ref<platform::Button> WatchVideo;
  platform::Ref<platform::Button> Cancel;
  std::function<void()> OnSuccess;  // the reward of the current request

  // Opens the prompt for one request. onCancel, when given, runs after the prompt hides on a
  // cancel; a request made while the prompt is open adds its onCancel beside the earlier ones.
  void CallWatchVideoAd(const std::string& title, const std::string& rewardforMessage,
                        std::function<void()> onComplete, std::function<void()> onCancel = nullptr);
  // The watch button's reaction: a rewarded video that pays the request when it completes.
  void WatchVideoAd();
  // Pays the request, then hides the prompt.
  void Reward();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RemoveButtonReactions();
  void Hide();
};

}  // namespace Kestrel
