/*
 * Checks which player template gets placed for a stored choice, and where. Each case writes the
 * choice to the prefs, runs Initialize with the start transform and compares the name, placement
 * and log lines of the outcome. An unusable choice falls back to the first template; with no
 * template to fall back on, the result is null and one error line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "../platform/core/EngineTestSupport.h"
#include "util/StoreSelector.h"

namespace Kestrel::test {
namespace {

// The builder keeps its own copy of the name, since it runs whenever the template is placed, after
// this call has returned.
platform::TemplateRef Player(std::string name) {
  return std::make_shared<platform::test::CodeTemplate>(
      name, [name] { return std::make_unique<platform::GameObject>(name); });
}

class StoreSelectorTest : public ::testing::Test {
 protected:
  StoreSelectorTest() {
    start.transform().SetPosition({4.0f, 1.0f, -3.0f});
    start.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  }

  std::vector<std::string> Lines() { return engine.log().Lines(); }

  platform::Engine engine;
  // Must stay declared after engine, which creates the object it refers to.
  platform::GameObject& start = engine.CreateObject("Start");
};

TEST_F(StoreSelectorTest, PlacesTheStoredPlayerAtTheLocationFallingBackToTheFirst) {
  const struct {
    const char* label;
    std::optional<int> stored;
    const char* placed;
    bool warned;
  } cases[] = {
      {"nothing stored", std::nullopt, "Hero0", false},
      {"player 1", 1, "Hero1", false},
      {"the last player", 2, "Hero2", false},
      {"past the list", 3, "Hero0", true},
      {"negative", -1, "Hero0", true},
  };
  StoreSelector selector;
  selector.storeObjects = {Player("Hero0"), Player("Hero1"), Player("Hero2")};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine.log().Clear();
    // Clears the previous row's choice, so that "nothing stored" really has none.
    engine.prefs().DeleteAll();
    if (c.stored) engine.prefs().SetInt(StoreSelector::kSelectedPlayerPref, *c.stored);

    platform::GameObject* placed = selector.Initialize(start.transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name(), c.placed);
    EXPECT_TRUE(placed->activeInHierarchy());
    EXPECT_NEAR(glm::distance(placed->transform().position(), start.transform().position()), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; only
    // its size counts.
    EXPECT_NEAR(std::abs(glm::dot(placed->transform().rotation(), start.transform().rotation())), 1.0f, 1e-5f);
    EXPECT_EQ(Lines().size(), c.warned ? 1u : 0u);
  }
}

TEST_F(StoreSelectorTest, AnEmptyEntryFallsBackAndNoTemplateAtAllPlacesNothing) {
  StoreSelector selector;
  selector.storeObjects = {Player("Hero0"), nullptr};
  engine.prefs().SetInt(StoreSelector::kSelectedPlayerPref, 1);
  platform::GameObject* placed = selector.Initialize(start.transform());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->name(), "Hero0");

  // The stored choice is still 1, out of range for both lists, and neither has a usable first
  // entry to fall back on.
  for (auto list : {std::vector<platform::TemplateRef>{}, std::vector<platform::TemplateRef>{nullptr}}) {
    engine.log().Clear();
    selector.storeObjects = list;
    EXPECT_EQ(selector.Initialize(start.transform()), nullptr);
    EXPECT_EQ(Lines(), std::vector<std::string>{"error: StoreSelector: no player template to place"});
  }
}

}  // namespace
}  // namespace Kestrel::test
