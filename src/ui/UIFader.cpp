/*
 * Animates an overlay's alpha in a routine that Fade starts, leaving its colour channels as they
 * were.
 */
#include "ui/UIFader.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace Prowler {

void UIFader::Register(platform::Registry& r) {
  r.Enum<FADE>("Prowler::UIFader::FADE", {{"FadeIn", FADE::FadeIn}, {"FadeOut", FADE::FadeOut}});
  r.Component<UIFader>("Prowler::UIFader").Field("img", &UIFader::img).Needed().Method("Fade", &UIFader::Fade);
}

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
  if (!img) return;
  // Replaces the stored handle only, so an earlier fade can no longer be reached through co.
  co = StartRoutine(FadeRoutine(fadeDir, fadeDuration, StartDelay));
}

platform::Routine UIFader::FadeRoutine(FADE fadeDir, float fadeDuration, float startDelay) {
  const bool fadingIn = fadeDir == FADE::FadeIn;
  const float from = fadingIn ? 1.0f : 0.0f;
  const float to = fadingIn ? 0.0f : 1.0f;

  co_await platform::WaitSeconds(startDelay);
  platform::Image* image = img.Get();
  if (!image) co_return;
  // Read after the delay, so the fade keeps the tint the overlay has at that moment.
  const platform::Color remembered = image->color;
  image->SetEnabled(true);
  image->color = platform::Color(glm::vec3(remembered), from);

  // Re-read the overlay after every frame: it may be destroyed while the fade runs.
  float t = 0.0f;
  while (t < 1.0f) {
    image->color = platform::Color(glm::vec3(remembered), from + (to - from) * t);
    co_await platform::NextFrame();
    image = img.Get();
    if (!image) co_return;
    // Progress is a fraction of the duration: frames of 0.5 s in a 2 s fade add 0.25 each, so a
    // fade in draws 1, 0.75, 0.5 and 0.25.
    t = fadeDuration > 0.0f ? t + platform::Time::deltaTime() / fadeDuration : 1.0f;
  }
  // The loop ends without drawing a t of 1 or more, so the exact end value is written here.
  image->color = platform::Color(glm::vec3(remembered), to);
  image->SetEnabled(!fadingIn);
}

}  // namespace Prowler
