/*
 * Turns moments of a level into named analytics events. The component's start and its three bound
 * hooks go through LogStoryEvent, which checks the mode before the name is built. The name depends
 * on the stored demo flag, and completion changes that flag.
 */
#include "analytics/LevelDetectorFbAnalytic.h"

#include <fmt/format.h>

#include "analytics/FbAnalytics.h"
#include "platform/core/Engine.h"
#include "state/GameConstants.h"

namespace Prowler {

void LevelDetectorFbAnalytic::Register(platform::Registry& r) {
  r.Component<LevelDetectorFbAnalytic>("Prowler::LevelDetectorFbAnalytic")
      .Method("Complete", &LevelDetectorFbAnalytic::Complete)
      .Method("Failed", &LevelDetectorFbAnalytic::Failed)
      .Method("Paused", &LevelDetectorFbAnalytic::Paused);
}

std::string LevelDetectorFbAnalytic::LevelEventName(std::string_view suffix) {
  const bool demoPlayed = platform::Engine::Instance().prefs().GetInt(GameConstants::DemoPref, 0) != 0;
  // With LEVELNO 0 the start event is "Level_0_Started" before the demo has been played and
  // "Level_1_Started" after it.
  const int number = demoPlayed ? GameConstants::LEVELNO + 1 : GameConstants::LEVELNO;
  return fmt::format("Level_{}{}", number, suffix);
}

void LevelDetectorFbAnalytic::LogStoryEvent(std::string_view suffix) {
  if (GameConstants::mode == GameMode::StoryMode) FbAnalytics::Instance().LogEvent(LevelEventName(suffix));
}

void LevelDetectorFbAnalytic::Start() { LogStoryEvent("_Started"); }

void LevelDetectorFbAnalytic::Complete() {
  // Sent before the flag is stored: the other way round, a demo begun as "Level_0_Started" would
  // end as "Level_1_Completed".
  LogStoryEvent("_Completed");
  platform::Engine::Instance().prefs().SetInt(GameConstants::DemoPref, 1);
}

void LevelDetectorFbAnalytic::Failed() { LogStoryEvent("_Failed"); }

void LevelDetectorFbAnalytic::Paused() { LogStoryEvent("_Paused"); }

}  // namespace Prowler
