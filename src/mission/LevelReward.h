#pragma once

#include <vector>

#include "mission/RewardValues.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "state/SharedEnums.h"

namespace platform {
class AudioSource;
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// The reward panel of the completion or fail dialog. The level fills it with its reward amounts
// and counters: one line per reward kind and their total, and the XP of the run. The first time
// the panel is shown it reveals its lines and pays the total into the stored cash; a panel that
// is never shown pays nothing.
class LevelReward : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Label> LReward;         // completion bonus, or the civilian penalty
  platform::Ref<platform::Label> LAttemptReward;
  platform::Ref<platform::Label> TimeReward;
  platform::Ref<platform::Label> KillReward;
  platform::Ref<platform::Label> ArrestReward;
  platform::Ref<platform::Label> XPText;          // XP of the run after this level
  std::vector<platform::Ref<platform::GameObject>> RewardObj;  // the lines, revealed when shown
  platform::Ref<platform::Label> TotalReward;
  platform::Ref<platform::Label> LevelFailReason;
  platform::Ref<platform::AudioSource> Sound;     // played once per revealed line
  int sum = 0;                                    // cash total of the lines (run time)

  void SetCompleteRewardVal(RewardValues val, int levelKills, int levelTime, int levelArrest);
  void SetFailRewardVal(RewardValues val, int levelKills, int levelTime, int levelArrest, FailReason reason);

 protected:
  void Start() override;

 private:
  // Writes the value to the label and adds it to the total.
  void SetText(const platform::Ref<platform::Label>& label, int value);
  // Writes rate x count to the label and adds it to the total.
  void SetRewardValToText(const platform::Ref<platform::Label>& label, int rate, int count);
  void FillCommonLines(const RewardValues& val, int levelKills, int levelArrest);
  void ShowTotalAndXP(int xp);
  platform::Routine Reveal(float wait);
};

}  // namespace Prowler
