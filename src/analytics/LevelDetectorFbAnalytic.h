#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Reports a story level's start, completion, failure and pause to the analytics facade, and
// marks the demo mission as played when any level completes. One per mission scene; the scene
// binds Complete, Failed and Paused to the level's completion, failure and pause.
class LevelDetectorFbAnalytic : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  // "Level_" + number + suffix, as the events of a story level are named. The number is
  // LEVELNO + 1 once the demo mission has been played ("DemoMission" non-zero), else LEVELNO,
  // read anew each time.
  [[nodiscard]] static std::string LevelEventName(std::string_view suffix);

  // Sends "_Completed" in story mode; then, in every mode, stores "DemoMission" = 1.
  void Complete();
  void Failed();
  void Paused();

 protected:
  // Sends "_Started" in story mode.
  void Start() override;

 private:
  static void LogStoryEvent(std::string_view suffix);
};

}  // namespace Prowler
