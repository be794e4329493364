#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "player/CharacterUIMode.h"
#include "state/GameConstants.h"
#include "support/ScriptDriver.h"
#include "traffic/CarDropPoint.h"
#include "vehicles/Car.h"

namespace Prowler::test {
namespace {

// The drop-point fixture scene, loaded; bodies reach the spot by being moved there and letting the
// physics world step.
class CarDropPointTest : public ::testing::Test {
 protected:
  void Load() { EXPECT_EQ(Run("restart\nload droppoint.scene.json\n"), ""); }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  // Moves the body onto the drop point (world (-3, 0, 0)) or back to where it was parked.
  void Move(const std::string& body, bool ontoThePoint) {
    const std::string place = ontoThePoint ? "-3 0 0" : "-3 0 20";
    EXPECT_EQ(Run("place " + body + " " + place + "\nstep 3\n"), "");
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  CarDropPoint& dropPoint() { return *Object("Car/DropPoint").GetComponent<CarDropPoint>(); }
  CharacterUIMode& ui() { return *Object("ControllerUI").GetComponent<CharacterUIMode>(); }
  platform::GameObject& getInButton() { return Object("ControllerUI/PCARButton"); }
  platform::GameObject& getOutButton() { return Object("ControllerUI/EndCARButton"); }

  prowler::test::ScriptDriver driver{{.folder = "traffic", .scriptName = "droppoint.scenario"}};
};

TEST_F(CarDropPointTest, FindsTheModeUiWhenShown) {
  Load();
  EXPECT_EQ(Run("expect field Car/DropPoint Prowler::CarDropPoint.UIManager = ControllerUI\n"), "");
  dropPoint().PointFree = false;
  EXPECT_EQ(Run("hide Car/DropPoint\nshow Car/DropPoint\n"), "");
  EXPECT_TRUE(dropPoint().PointFree);
}

// Before a body arrives both car buttons are shown, so that hiding them shows; before it leaves,
// only the get-in button is, so that offering the get-out button shows.
TEST_F(CarDropPointTest, ABodyOnTheSpotOfTheDrivenCarBlocksGettingOut) {
  const struct {
    const char* name;
    const char* body;
    CarState carState;
    CharacterMode uiMode;
    bool demo;
    bool blocks;        // PointFree false while the body is on the spot
    bool hidesButtons;  // both car buttons hidden when it arrives
    bool offersGetOut;  // get-out button shown, get-in hidden, when it leaves
  } cases[] = {
      {"traffic at the wheel", "Van", CarState::Driving, CharacterMode::PCAR, false, true, true, true},
      {"UI not at the wheel", "Van", CarState::Driving, CharacterMode::TPS, false, true, false, true},
      {"demo mission", "Van", CarState::Driving, CharacterMode::PCAR, true, true, true, false},
      {"the hero", "Buddy", CarState::Driving, CharacterMode::PCAR, false, false, false, false},
      {"an AI sensor", "Sensor", CarState::Driving, CharacterMode::PCAR, false, false, false, false},
      {"parked car", "Van", CarState::Idle, CharacterMode::PCAR, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    Object("Car").GetComponent<Car>()->State = c.carState;
    ui().Mode = c.uiMode;
    GameConstants::DemoMissionPlaying = c.demo;
    int demoHookRaised = 0;
    ui().OnCarOutDisplay.AddListener([&demoHookRaised] { ++demoHookRaised; });
    getInButton().SetActive(true);
    getOutButton().SetActive(true);

    Move(c.body, true);
    EXPECT_EQ(dropPoint().PointFree, !c.blocks);
    EXPECT_EQ(getInButton().activeSelf(), !c.hidesButtons);
    EXPECT_EQ(getOutButton().activeSelf(), !c.hidesButtons);

    getInButton().SetActive(true);
    getOutButton().SetActive(false);
    Move(c.body, false);
    EXPECT_TRUE(dropPoint().PointFree);
    EXPECT_EQ(getInButton().activeSelf(), !c.offersGetOut);
    EXPECT_EQ(getOutButton().activeSelf(), c.offersGetOut);
    // The point does not ask for the get-out button in the demo at all, so the demo's hook stays quiet.
    EXPECT_EQ(demoHookRaised, 0);
  }
}

}  // namespace
}  // namespace Prowler::test
