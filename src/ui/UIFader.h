#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
class Registry;
}  // namespace platform

namespace Prowler {

// A full-screen overlay whose transparency is animated: fading in reveals the scene (alpha 1 to
// 0, the overlay disabled at the end), fading out covers it (alpha 0 to 1, the overlay kept).
class UIFader : public platform::Component {
 public:
  enum class FADE { FadeIn = 0, FadeOut = 1 };

  static void Register(platform::Registry& registry);

  platform::Ref<platform::Image> img;  // the overlay; without it a fade does nothing
  platform::RoutineHandle co;          // the fade started last

  // Waits startDelay seconds of game time, then runs alpha from one end to the other over
  // fadeDuration seconds of game time (a duration of 0 or less jumps to the end on the next
  // frame). A fade already running is not stopped: both write the alpha until each ends.
  void Fade(FADE fadeDir, float fadeDuration, float StartDelay);

 private:
  platform::Routine FadeRoutine(FADE fadeDir, float fadeDuration, float startDelay);
};

}  // namespace Prowler
