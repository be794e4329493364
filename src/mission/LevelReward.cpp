/*
 * Turns a level's counters into reward lines, a cash total and XP, then pays the total out. One of
 * the two Set...RewardVal methods must run before the panel is first shown, since they build sum
 * line by line and Start launches the routine that reveals the lines and adds sum to the stored
 * cash.
 */
#include "mission/LevelReward.h"

#include <string>

#include "ads/VideoReward.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

constexpr int kCompletionXP = 20;
constexpr int kFailureXP = 10;
constexpr float kRevealWait = 0.05f;  // seconds

const char* FailMessage(FailReason reason) {
  switch (reason) {
    case FailReason::Death: return "Don't Die That Easily.";
    case FailReason::ObjectiveIncomplete: return "You Were Slow To React And Convict Escaped.";
    case FailReason::CivilianDeath: return "Ouchh, Go Easy On Them.";
    case FailReason::TimeUp: return "You Are Too Slow! Hurry Up.";
  }
  // Reached only by a value outside the enumerators above; the reason label is then blank.
  return "";
}

}  // namespace

void LevelReward::Register(platform::Registry& r) {
  r.Component<LevelReward>("Prowler::LevelReward")
      .Field("LReward", &LevelReward::LReward).Needed()
      .Field("LAttemptReward", &LevelReward::LAttemptReward)
      .Field("TimeReward", &LevelReward::TimeReward).Needed()
      .Field("KillReward", &LevelReward::KillReward).Needed()
      .Field("ArrestReward", &LevelReward::ArrestReward).Needed()
      .Field("XPText", &LevelReward::XPText)
      .Field("RewardObj", &LevelReward::RewardObj)
      .Field("TotalReward", &LevelReward::TotalReward).Needed()
      .Field("LevelFailReason", &LevelReward::LevelFailReason)
      .Field("Sound", &LevelReward::Sound)
      .Field("sum", &LevelReward::sum)
      .Method("SetCompleteRewardVal", &LevelReward::SetCompleteRewardVal)
      .Method("SetFailRewardVal", &LevelReward::SetFailRewardVal);
}

// The value counts towards sum even when the label is missing, so the total does not depend on
// which lines the scene shows.
void LevelReward::SetText(const platform::Ref<platform::Label>& label, int value) {
  if (label) label->text = std::to_string(value);
  sum += value;
}

void LevelReward::SetRewardValToText(const platform::Ref<platform::Label>& label, int rate, int count) {
  SetText(label, rate * count);
}

// A panel filled again shows the new lines; its total counts each line once.
void LevelReward::FillCommonLines(const RewardValues& val, int levelKills, int levelArrest) {
  sum = 0;
  SetText(LAttemptReward, val.LevelAttemptReward);
  SetRewardValToText(KillReward, val.KillReward, levelKills);
  SetRewardValToText(ArrestReward, val.ObjectiveReward, levelArrest);
}

// Has to run after the last line is written, because it prints sum as it stands.
void LevelReward::ShowTotalAndXP(int xp) {
  if (TotalReward) TotalReward->text = std::to_string(sum);
  GameConstants::GAME_XP += xp;
  if (XPText) XPText->text = std::to_string(GameConstants::GAME_XP);
}

void LevelReward::SetCompleteRewardVal(RewardValues val, int levelKills, int levelTime, int levelArrest) {
  FillCommonLines(val, levelKills, levelArrest);
  // A negative time counts as 0, so it cannot take cash away.
  SetRewardValToText(TimeReward, val.RemainingTimeReward, levelTime > 0 ? levelTime : 0);
  SetText(LReward, val.LevelCompleteReward);
  ShowTotalAndXP(kCompletionXP);
}

void LevelReward::SetFailRewardVal(RewardValues val, int levelKills, [[maybe_unused]] int levelTime, int levelArrest,
                                   FailReason reason) {
  FillCommonLines(val, levelKills, levelArrest);
  // Writes "0" over any earlier text; time left earns nothing in a failed level.
  SetText(TimeReward, 0);
  // The penalty enters as a negative line. With an attempt reward of 100, two kills at 50 and a
  // penalty of 300, sum is 100 + 100 - 300 = -100.
  SetText(LReward, reason == FailReason::CivilianDeath ? -val.CivilianDeathPenalty : 0);
  if (LevelFailReason) LevelFailReason->text = FailMessage(reason);
  ShowTotalAndXP(kFailureXP);
}

void LevelReward::Start() {
  for (const auto& line : RewardObj)
    if (line) line->SetActive(false);
  StartRoutine(Reveal(kRevealWait));
}

platform::Routine LevelReward::Reveal(float wait) {
  // Takes its copy of the total before the wait, while the payment below reads sum after it.
  VideoReward::RewardToDouble = sum;
  for (const auto& line : RewardObj) {
    if (!line) continue;
    line->SetActive(true);
    if (Sound) Sound->PlayOneShot(Sound->clip);
  }
  co_await platform::WaitSeconds(wait);
  // The stored cash is read after the wait, so a change made to it in the meantime is kept.
  GameConstants::SetGAME_CASH(GameConstants::GAME_CASH() + sum);
}

}  // namespace Prowler
