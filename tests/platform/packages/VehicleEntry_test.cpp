/*
 * Checks that a get-in button raises onGetIn just while VehicleEntry is showing it, and that one
 * click uses it up and hides it again.
 */
#include "platform/packages/VehicleEntry.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace platform::test {
namespace {

TEST(VehicleEntry, TheGetInButtonIsItsActionWhileShown) {
  Engine engine;
  GameObject& hero = engine.CreateObject("TPS");
  GameObject& getIn = engine.CreateObject("GetInBtn");
  auto& button = getIn.AddComponent<Button>();
  // Starts hidden, so the later visible state must come from ShowGetInButton.
  getIn.SetActive(false);
  auto& entry = hero.AddComponent<VehicleEntry>();
  entry.getInButton = &getIn;
  int entries = 0;
  entry.onGetIn.AddListener([&] { ++entries; });

  entry.ShowGetInButton();
  EXPECT_TRUE(getIn.activeSelf());
  button.Click();
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(getIn.activeSelf());
  entry.GetIn();  // hidden: no entry
  EXPECT_EQ(entries, 1);

  entry.ShowGetInButton();
  entry.HideGetInButton();
  // Click is called on a hidden button here, and the count must stay at 1.
  button.Click();
  EXPECT_EQ(entries, 1);
  hero.SetActive(false);
  entry.ShowGetInButton();
  button.Click();  // the controller is hidden: the button is no longer its
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace platform::test
