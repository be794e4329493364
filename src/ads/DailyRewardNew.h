#pragma once

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The daily reward of the menu: once per calendar day (local time) it offers one more unlocked
// level of the menu framework, until every level is unlocked. It decides once, when the menu starts.
class DailyRewardNew : public platform::Component {
 public:
  static constexpr const char* LastDateTimeStr = "LastDateTime";  // local date-time of the last grant
  static constexpr const char* kUnlockLevelKey = "UnlockLevel";   // unlocked levels of the menu framework
  static constexpr int kAllLevelsUnlocked = 15;

  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> DailyRewardPanel;
  platform::DateTime DateTimeLast;  // local, the last grant read at start (run time)
  platform::DateTime DateTimeNow;   // local, when the menu started (run time)

  // The claim button: records the grant and unlocks one more level. The scene closes the panel.
  void DailyRewardClaim();

 protected:
  void Start() override;

 private:
  void ShowPanel();
};

}  // namespace Prowler
