/*
 * Checks how stored progress decides which story levels the selection panel unlocks, and what the
 * panel writes back. The first test runs the menu by script: preferences are set before the scene
 * loads, SelectStoryMode opens the panel, and its fields and the store are read afterwards. The
 * second builds a one-level panel by hand and activates it directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/LevelSelectionScript.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "state/GameConstants.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

constexpr const char* kPanel = "Canvas/StorySelection";

class LevelSelectionTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::PreferenceStore& prefs() { return engine().prefs(); }

  void StoreOrDelete(const std::string& key, std::optional<int> value) {
    if (value) prefs().SetInt(key, *value);
    else prefs().DeleteKey(key);
  }

  // Empty means the key is absent, which GetInt with its default of 0 could not tell from a stored
  // 0; "fresh install" and "cars flag stored as 0" depend on that difference.
  [[nodiscard]] std::optional<int> Stored(const std::string& key) {
    if (!prefs().HasKey(key)) return std::nullopt;
    return prefs().GetInt(key, 0);
  }

  prowler::test::ScriptDriver driver{{.folder = "flow", .scriptName = "levels.scenario"}};
};

// What a visit of the menu's panel unlocks and stores, by the stored progress.
TEST_F(LevelSelectionTest, ShowingThePanelUnlocksUpToTheStoredProgress) {
  struct Case {
    const char* name;
    std::optional<int> maxStory;    // stored "MaxStory" before the visit
    std::optional<int> unlockCarz;  // stored "UnlockCarz" before the visit
    int highest;                    // highest unlocked index, and "MaxStory" after the visit
    std::optional<int> unlockCarzAfter;
  };
  // Indices run from 0 to 19, and stored progress is held to that range: 42 gives 19 and -3 gives
  // 0. A cars flag of 1 lifts 18 to 19, while a flag of 0 leaves 5 at 5. Ending at 19 leaves the
  // flag stored as 1.
  const Case cases[] = {
      {"fresh install", std::nullopt, std::nullopt, 0, std::nullopt},
      {"first level", 0, std::nullopt, 0, std::nullopt},
      {"second level", 1, std::nullopt, 1, std::nullopt},
      {"midway", 7, std::nullopt, 7, std::nullopt},
      {"one before the last", 18, std::nullopt, 18, std::nullopt},
      {"one before the last, all cars unlocked", 18, 1, 19, 1},
      {"cars flag stored as 0", 5, 0, 5, 0},
      {"last level", 19, std::nullopt, 19, 1},
      {"damaged store above the story", 42, std::nullopt, 19, 1},
      {"damaged store below the story", -3, std::nullopt, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one engine, so both the run and the preferences are reset; the values are
    // then stored before the load, since the visit reads them.
    ASSERT_EQ(Run("restart\nprefs clear\n"), "");
    StoreOrDelete(GameConstants::StoryMaxMissionPref, c.maxStory);
    StoreOrDelete(GameConstants::UnlockCarzPref, c.unlockCarz);
    ASSERT_EQ(Run("load CarSelection\ncall SceneManager Prowler::SceneSwitcher.SelectStoryMode\n"), "");

    platform::GameObject* panel = engine().FindPath(kPanel);
    ASSERT_NE(panel, nullptr);
    const auto* selection = panel->GetComponent<LevelSelectionScript>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->HighestStoryToBeUnlocked, c.highest);
    EXPECT_EQ(Stored(GameConstants::StoryMaxMissionPref), c.highest);
    EXPECT_EQ(Stored(GameConstants::UnlockCarzPref), c.unlockCarzAfter);
    // Both sizes are asserted first because the loop below indexes the lists.
    ASSERT_EQ(selection->lvl_Buttons.size(), std::size_t{LevelSelectionScript::kStoryLevels});
    ASSERT_EQ(selection->lvl_locks.size(), std::size_t{LevelSelectionScript::kStoryLevels});
    for (int index = 0; index < LevelSelectionScript::kStoryLevels; ++index) {
      SCOPED_TRACE(index);
      const bool unlocked = index <= c.highest;
      const auto slot = static_cast<std::size_t>(index);
      EXPECT_EQ(selection->lvl_locks[slot]->activeSelf(), !unlocked);
      EXPECT_EQ(selection->lvl_Buttons[slot]->GetComponent<platform::Button>()->interactable, unlocked);
    }
  }
}

// A panel with fewer entries than the progress reaches, and without the menu controller, still
// unlocks what it has and starts the chosen level.
TEST_F(LevelSelectionTest, ShortPanelWithoutControllerStillStartsTheLevel) {
  // Clearing the journal drops the entry of this load, so the final check sees the GamePlay load
  // alone.
  ASSERT_EQ(Run("load CarSelection\njournal clear\n"), "");
  prefs().SetInt(GameConstants::StoryMaxMissionPref, 4);
  platform::GameObject& holder = engine().CreateObject("ShortPanel");
  // The holder stays inactive until the lists are filled, so that activating it runs the unlocking
  // with the button and lock in place.
  holder.SetActive(false);
  auto& selection = holder.AddComponent<LevelSelectionScript>();
  platform::GameObject& button = holder.CreateChild("Level1");
  button.AddComponent<platform::Button>().interactable = false;
  platform::GameObject& lock = holder.CreateChild("Lock1");
  selection.lvl_Buttons = {&button};
  selection.lvl_locks = {&lock};
  holder.SetActive(true);

  EXPECT_EQ(selection.HighestStoryToBeUnlocked, 4);
  EXPECT_TRUE(button.GetComponent<platform::Button>()->interactable);
  EXPECT_FALSE(lock.activeSelf());
  // Index 3 has no button or lock in this panel, yet the level number is set and GamePlay is
  // loaded.
  selection.SelectLevel(3);
  EXPECT_EQ(GameConstants::LEVELNO, 3);
  EXPECT_EQ(engine().journal().Lines("scenes"), std::vector<std::string>{"load GamePlay"});
}

}  // namespace
}  // namespace Prowler::test
