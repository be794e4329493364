/*
 * Checks how the hero and ball selection screens browse, sell and decide what is owned. Scripted
 * clicks or direct calls move the selection and buy, and the results are read from the widgets,
 * the stored preferences and the static current index. Cash and ownership live in the preferences,
 * so they have to be set before the step that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/media/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"
#include "support/ScriptDriver.h"
#include "ui/BallSelectionManager.h"
#include "ui/HeroSelectionManager.h"

namespace Prowler::test {
namespace {

// The selection screens fixture, loaded with 1000 cash.
class SelectionScreenTest : public ::testing::Test {
 protected:
  // The cash is stored first, so it is already there when the scene's screens come up.
  SelectionScreenTest() { EXPECT_EQ(Run("prefs set int gamecash 1000\nload selection.scene.json\n"), ""); }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  // The path must exist, as the result is dereferenced unchecked; the same goes for the components
  // fetched below.
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  HeroSelectionManager& hero() { return *Object("HeroScreen").GetComponent<HeroSelectionManager>(); }
  float Fill(std::string_view path) { return Object(path).GetComponent<platform::Image>()->fillAmount(); }
  std::string Material(std::string_view path, std::size_t slot) {
    return Object(path).GetComponent<platform::Renderer>()->SharedMaterialAt(slot)->name();
  }

  prowler::test::ScriptDriver driver{{.folder = "ui", .scriptName = "selection.scenario"}};
};

// Lists shorter than the three items: the item without entries shows empty bars and no price, keeps
// the preview as it was, and cannot be bought.
TEST_F(SelectionScreenTest, AnItemMissingFromTheListsIsShownEmptyAndCannotBeBought) {
  HeroSelectionManager& screen = hero();
  // Two entries cover items 0 and 1 and leave item 2 without any. The second material list is
  // emptied altogether, so even item 1 lacks an entry there.
  screen.maxSpeedDetails.resize(2);
  screen.strengthDetails.resize(2);
  screen.sprintDetails.resize(2);
  screen.healthDetails.resize(2);
  screen.costDetails.resize(2);
  screen.firstBlitzerMaterial.resize(2);
  screen.secondBlitzerMaterial.clear();
  // The first click moves from item 0 to item 1: slot 0 of the model changes to SuitA1, while slot
  // 1 keeps SuitB0 for want of an entry.
  ASSERT_EQ(Run("show HeroScreen\nclick HeroScreen/RightArrow\n"), "");
  EXPECT_EQ(Material("HeroModel", 0), "SuitA1");
  EXPECT_EQ(Material("HeroModel", 1), "SuitB0");

  ASSERT_EQ(Run("click HeroScreen/RightArrow\n"), "");
  EXPECT_EQ(HeroSelectionManager::currentRobot, 2);
  for (const char* bar : {"MaxSpeed", "Strength", "Sprint", "Health"})
    EXPECT_FLOAT_EQ(Fill(std::string("HeroScreen/Stats/") + bar), 0.0f) << bar;
  EXPECT_EQ(Object("HeroScreen/Cost").GetComponent<platform::Label>()->text, "");
  // The number shown is the index plus one, so index 2 reads 3 even though the item has no data.
  EXPECT_EQ(Object("HeroScreen/Number").GetComponent<platform::Label>()->text, "3");
  EXPECT_EQ(Material("HeroModel", 0), "SuitA1");

  // Confirming a purchase without a price closes the dialog and writes to the log. It shows
  // neither the success nor the shortage panel and leaves the cash and the ownership key
  // untouched.
  EXPECT_EQ(Run("click HeroScreen/BuyBtn\nclick HeroScreen/Confirm/YesBtn\n"
                "expect pref robot2 = absent\nexpect pref gamecash = 1000\n"
                "expect shown HeroScreen/Success = false\nexpect shown HeroScreen/NotEnough = false\n"
                "expect shown HeroScreen/Confirm = false\nexpect log contains \"without a price\"\n"),
            "");
}

// A screen whose scene gave it nothing still opens, browses and sells.
TEST_F(SelectionScreenTest, AScreenWithNothingSetBrowsesAndSells) {
  platform::GameObject& bare = engine().CreateObject("Bare", 0);
  auto& screen = bare.AddComponent<BallSelectionManager>();
  // Prices are the one thing the screen is given, and only after it was added; the index of 0 and
  // the coins of 1000 do not depend on them.
  screen.costDetails = {0, 100, 200};
  EXPECT_EQ(BallSelectionManager::currentBall, 0);
  EXPECT_EQ(screen.totalCoins, 1000);

  // Passing false steps forward, from ball 0 to ball 1. Buying that one costs 100, so 1000 becomes
  // 900 both in the stored cash and in the screen's own total.
  screen.ArrowClicked(false);
  screen.BuyClicked();
  screen.YesClicked();
  EXPECT_TRUE(screen.IsOwned(1));
  EXPECT_EQ(GameConstants::GAME_CASH(), 900);
  EXPECT_EQ(screen.totalCoins, 900);
  // The reward is 100 coins, which brings the total from 900 back to 1000.
  screen.AddCoinsForWatchVideo();
  EXPECT_EQ(screen.totalCoins, 1000);
  screen.BackClicked();
  EXPECT_FALSE(bare.activeSelf());
  // Leaving hides the screen but keeps the ball that was last selected.
  EXPECT_EQ(BallSelectionManager::currentBall, 1);
}

// Ownership by index and key on each screen: item 0 needs no key; only the value 1 owns.
TEST_F(SelectionScreenTest, OwnershipFollowsEachScreensOwnKeys) {
  // A row stores a single key and lists who should then own items 1 and 2 on either screen. The
  // last two rows store 2 and 0, which own nothing.
  struct Case {
    const char* key;
    int value;
    bool hero1, hero2, ball1, ball2;
  };
  const Case cases[] = {
      {"robot1", 1, true, false, false, false}, {"robot2", 1, false, true, false, false},
      {"ball1", 1, false, false, true, false},  {"ball2", 1, false, false, false, true},
      {"robot1", 2, false, false, false, false}, {"ball2", 0, false, false, false, false},
  };
  const SelectionScreen& heroes = hero();
  const SelectionScreen& balls = *Object("BallScreen").GetComponent<BallSelectionManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    // Without this the keys of earlier rows would pile up and later rows would find items owned
    // that they expect not to be.
    engine().prefs().DeleteAll();
    engine().prefs().SetInt(c.key, c.value);
    EXPECT_TRUE(heroes.IsOwned(0));
    EXPECT_TRUE(balls.IsOwned(0));
    EXPECT_EQ(heroes.IsOwned(1), c.hero1);
    EXPECT_EQ(heroes.IsOwned(2), c.hero2);
    EXPECT_EQ(balls.IsOwned(1), c.ball1);
    EXPECT_EQ(balls.IsOwned(2), c.ball2);
    // Indices past either end of the three items are not owned, whatever key is stored.
    EXPECT_FALSE(heroes.IsOwned(3));
    EXPECT_FALSE(balls.IsOwned(-1));
  }
}

}  // namespace
}  // namespace Prowler::test
