/*
 * Sets a filled image to a given fraction, finding the image on its own object when the scene
 * names none.
 */
#include "player/HealthSystem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

namespace Prowler {

void HealthSystem::Register(platform::Registry& r) {
  r.Component<HealthSystem>("Prowler::HealthSystem")
      .Field("Bar", &HealthSystem::Bar)
      .Field("algin", &HealthSystem::algin)
      .Method("Damage", &HealthSystem::Damage);
}

platform::Image* HealthSystem::healthBar() {
  if (!Bar) Bar = GetComponent<platform::Image>();
  return Bar.Get();
}

void HealthSystem::Damage(float damage) {
  // Tested first because std::clamp would pass a NaN straight through.
  if (std::isnan(damage)) {
    platform::Debug::LogWarning(fmt::format("{}: health bar value is not a number; ignored", gameObject().Path()));
    return;
  }
  platform::Debug::Log(fmt::format("pre {}", damage));
  platform::Image* bar = healthBar();
  if (!bar) return;
  platform::Debug::Log(fmt::format("post {}", damage));
  bar->SetFillAmount(std::clamp(damage, 0.0f, 1.0f));
}

}  // namespace Prowler
