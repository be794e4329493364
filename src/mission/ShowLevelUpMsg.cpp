/*
 * Shows the message object on request and hides it through a scheduled call. That call tests MSG
 * again, because the reference can change between the request and the hiding.
 */
#include "mission/ShowLevelUpMsg.h"

#include "platform/core/Registry.h"

namespace Prowler {

namespace {
constexpr float kShownFor = 5.0f;  // seconds
}

void ShowLevelUpMsg::Register(platform::Registry& r) {
  r.Component<ShowLevelUpMsg>("Prowler::ShowLevelUpMsg")
      .Field("MSG", &ShowLevelUpMsg::MSG).Needed()
      .Method("ShowMsg", &ShowLevelUpMsg::ShowMsg);
}

void ShowLevelUpMsg::Start() {
  if (MSG) MSG->SetActive(false);
}

void ShowLevelUpMsg::ShowMsg() {
  if (!MSG) return;
  MSG->SetActive(true);
  Invoke(
      [this] {
        if (MSG) MSG->SetActive(false);
      },
      kShownFor);
}

}  // namespace Prowler
