#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "player/HealthSystem.h"

namespace Prowler::test {
namespace {

// The standalone bar fills to the value it is given, clamped to 0..1, logging it before and
// after; a value that is not a number leaves the bar and says so.
TEST(HealthSystem, FillsTheBarClampedAndRefusesNotANumber) {
  platform::Engine engine;
  platform::GameObject& bar = engine.CreateObject("Bar");
  platform::Image& image = bar.AddComponent<platform::Image>();
  HealthSystem& health = bar.AddComponent<HealthSystem>();
  struct Case {
    float value;
    float fill;
  };
  for (const Case c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}}) {
    health.Damage(c.value);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.fill) << c.value;
  }
  engine.log().Clear();
  health.Damage(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
  EXPECT_EQ(engine.log().Lines(), std::vector<std::string>{"warning: Bar: health bar value is not a number; ignored"});
  health.Damage(1.5f);
  EXPECT_EQ(engine.log().Lines().back(), "post 1.5");
}

TEST(HealthSystem, WithoutABarOnlyThePreLineIsWritten) {
  platform::Engine engine;
  HealthSystem& health = engine.CreateObject("NoBar").AddComponent<HealthSystem>();
  health.Damage(0.5f);
  EXPECT_EQ(health.healthBar(), nullptr);
  EXPECT_EQ(engine.log().Lines(), std::vector<std::string>{"pre 0.5"});
}

}  // namespace
}  // namespace Prowler::test
