#include "ads/DailyRewardNew.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

namespace {

platform::DateTime NowLocal() { return platform::Engine::Instance().clock().NowLocal(); }

void StoreGrantTime(const platform::DateTime& local) {
  platform::Engine::Instance().prefs().SetString(DailyRewardNew::LastDateTimeStr, local.ToString());
}

}  // namespace

void DailyRewardNew::Register(platform::Registry& r) {
  r.Component<DailyRewardNew>("Prowler::DailyRewardNew")
      .Field("DailyRewardPanel", &DailyRewardNew::DailyRewardPanel)
      .Method("DailyRewardClaim", &DailyRewardNew::DailyRewardClaim);
}

// A stored grant time that does not read back as a date-time counts as none: the player gets the
// reward and the value is written afresh, rather than never being offered a reward again.
void DailyRewardNew::Start() {
  const platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  if (prefs.GetInt(kUnlockLevelKey, 0) == kAllLevelsUnlocked) return;
  DateTimeNow = NowLocal();
  const std::optional<platform::DateTime> last =
      prefs.HasKey(LastDateTimeStr) ? platform::DateTime::Parse(prefs.GetString(LastDateTimeStr)) : std::nullopt;
  if (!last) {
    ShowPanel();
    StoreGrantTime(DateTimeNow);
    return;
  }
  DateTimeLast = *last;
  if (platform::DateTime::DaysBetween(DateTimeLast, DateTimeNow) > 0) {
    ShowPanel();
    platform::Debug::Log("<color=green>GiveReward</color>");
  }
}

void DailyRewardNew::DailyRewardClaim() {
  StoreGrantTime(NowLocal());
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  prefs.SetInt(kUnlockLevelKey, prefs.GetInt(kUnlockLevelKey, 0) + 1);
}

void DailyRewardNew::ShowPanel() {
  if (DailyRewardPanel) DailyRewardPanel->SetActive(true);
}

}  // namespace Prowler
