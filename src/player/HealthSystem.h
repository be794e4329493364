#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
class Registry;
}  // namespace platform

namespace Prowler {

// A standalone health bar: a filled image set to a fraction.
class HealthSystem : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Image> Bar;  // defaults to the image on this object
  bool algin = false;                  // alignment flag of the scene

  // The filled image, looked up on first use.
  [[nodiscard]] platform::Image* healthBar();
  // Logs "pre " and "post " with the value and fills the bar to it, clamped to 0..1. A value
  // that is not a number is refused with a log line and leaves the bar as it is.
  void Damage(float damage);
};

}  // namespace Prowler
