/*
 * Puts a police car through contacts, damage, car selection and light changes in a loaded scene,
 * by script commands and direct calls, and checks the car, what it hit and the log. Run gives back
 * an empty string when a script reports nothing, so setup steps are expectations too. A ride
 * ignores its first contact, which StartRide uses up so that the next one counts. Tables whose
 * rows damage the car reload the scene and start a new ride for each row, since a spent shield or
 * a wreck would carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "ai/HumanAI.h"
#include "platform/core/Engine.h"
#include "platform/media/LightSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "state/GameConstants.h"
#include "support/ScriptDriver.h"
#include "traffic/OpponentCarAI.h"
#include "vehicles/Car.h"
#include "vehicles/PolicCarLights.h"
#include "vehicles/VehicleManager.h"
#include "VehicleStandIns.h"

namespace Prowler::test {
namespace {

// The vehicle fixture scene, loaded, with the police car Cars/Car0 on a ride whose ignored first
// contact is already spent.
class VehiclesTest : public ::testing::Test {
 protected:
  VehiclesTest() { Load(); }

  // Clearing the prefs first keeps saved values from an earlier run out of the scene. Loading
  // again in mid-test gives the next row an undamaged car.
  void Load() {
    EXPECT_EQ(Run("prefs clear\nload vehicles.scene.json\n"), "");
  }

  // The contact is ended as well as begun, so the wall is no longer touching when a test makes its
  // own contact. At speed 20 it would cost 10 shield if the ride did not ignore it.
  void StartRide() {
    EXPECT_EQ(Run("call Vehicles Prowler::VehicleManager.StartCarRide\n"
                  "contact collision-enter Cars/Car0 Wall speed 20\n"
                  "contact collision-exit Cars/Car0 Wall\n"),
              "");
  }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  // Looks the car up on every call, so it still finds the right one after a reload; a reference
  // kept from before Load() must not be used afterwards. The scene has to hold Cars/Car0, as the
  // result is dereferenced unchecked.
  Car& car() { return *engine().Find("Cars/Car0")->GetComponent<Car>(); }

  // A solid object at `z` carrying component T, with one kinematic limb body below it.
  template <class T>
  T& Place(const std::string& name, float z) {
    platform::GameObject& object = engine().CreateObject(name);
    object.transform().SetPosition({0.0f, 0.0f, z});
    object.AddComponent<platform::BoxCollider>();
    // The limb starts kinematic, so a throw shows as the flag turning false. Limb() finds it by
    // this name.
    object.CreateChild("Limb").AddComponent<platform::RigidBody>().isKinematic = true;
    return object.AddComponent<T>();
  }

  // A walking character that a head shot leaves alive, so that every hit shows in its health;
  // a frame that takes no time lets it start without moving the car.
  AIPackage::HumanAI& PlaceWalker() {
    auto& walker = Place<AIPackage::HumanAI>("Walker", 5.0f);
    walker.Health.Health = kWalkerHealth;
    engine().Step(0.0f);
    return walker;
  }
  static constexpr float kWalkerHealth = 1000.0f;

  // Works only for components made by Place, which adds the "Limb" child; the lookup is not
  // checked for null.
  static platform::RigidBody& Limb(platform::Component& owner) {
    return *owner.transform().Find("Limb")->gameObject().GetComponent<platform::RigidBody>();
  }

  prowler::test::ScriptDriver driver{{.folder = "vehicles", .scriptName = "vehicles.scenario", .extraTypes = RegisterStandIns}};
};

struct DamageCase {
  const char* name;
  float shield;
  float health;
  int damage;
  float shieldAfter;
  float healthAfter;
  CarState stateAfter;
};

// Only whole shield points absorb damage, and a leftover fraction is lost. With shield 5.5 and
// damage 10, five points are absorbed, the shield drops to 0 and the other 5 take health from 100
// to 95. With shield 0.5 and damage 1 nothing is absorbed, so health falls to 99 and the shield
// still ends at 0. Health stops at 0 however large the damage.
TEST_F(VehiclesTest, DamageSpendsTheWholeShieldPointsBeforeHealth) {
  const DamageCase cases[] = {
      {"shield covers it", 50.0f, 100.0f, 10, 40.0f, 100.0f, CarState::Driving},
      {"shield equal to the damage", 10.0f, 100.0f, 10, 0.0f, 100.0f, CarState::Driving},
      {"fractional shield counts whole points", 5.5f, 100.0f, 10, 0.0f, 95.0f, CarState::Driving},
      {"half a shield point stops nothing", 0.5f, 100.0f, 1, 0.0f, 99.0f, CarState::Driving},
      {"health exactly spent", 0.0f, 10.0f, 10, 0.0f, 0.0f, CarState::Destroyed},
      {"more than the health", 0.0f, 5.0f, 10, 0.0f, 0.0f, CarState::Destroyed},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    StartRide();
    car().sheild = c.shield;
    car().Health = c.health;
    car().ApplyDamageToCar(c.damage);
    EXPECT_FLOAT_EQ(car().sheild, c.shieldAfter);
    EXPECT_FLOAT_EQ(car().Health, c.healthAfter);
    EXPECT_EQ(car().State, c.stateAfter);
  }
}

TEST_F(VehiclesTest, AShotOfNegativeOrNotANumberDamageIsRefusedWithALogLine) {
  StartRide();
  car().sheild = 20.0f;
  car().Health = 100.0f;
  // The log is compared as a whole below, so lines from the load and the ride start must go first.
  engine().log().Clear();
  for (const float damage : {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    car().ApplyDamage(damage);
  }
  EXPECT_FLOAT_EQ(car().sheild, 20.0f);
  EXPECT_FLOAT_EQ(car().Health, 100.0f);
  EXPECT_EQ(engine().log().Lines(), (std::vector<std::string>{"warning: Cars/Car0: damage of -5 refused",
                                                              "warning: Cars/Car0: damage of nan refused",
                                                              "warning: Cars/Car0: damage of inf refused"}));
  // A fractional shot is cut to whole points: 7.9 counts as 7, taking the shield from 20 to 13.
  car().ApplyDamage(7.9f);
  EXPECT_FLOAT_EQ(car().sheild, 13.0f);
}

// Damage beyond the int range counts as the largest whole damage instead of a conversion out of range.
TEST_F(VehiclesTest, DamageBeyondTheIntRangeWrecksTheCar) {
  StartRide();
  // Finite, so it is not refused as infinity is, but far above the int maximum of about 2.1
  // billion. The capped amount still exceeds shield and health together.
  car().ApplyDamage(1e30f);
  EXPECT_FLOAT_EQ(car().sheild, 0.0f);
  EXPECT_FLOAT_EQ(car().Health, 0.0f);
  EXPECT_EQ(car().State, CarState::Destroyed);
}

TEST_F(VehiclesTest, DeathFailsTheLevelOnce) {
  StartRide();
  int deaths = 0;
  car().OnCarDeath.AddListener([&deaths] { ++deaths; });
  car().sheild = 0.0f;
  car().Health = 10.0f;
  car().ApplyDamageToCar(10);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(GameConstants::isGameOver);
  // Neither further damage nor a direct CarDeath() on a wreck may raise the event again.
  car().ApplyDamageToCar(10);
  car().CarDeath();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(car().State, CarState::Destroyed);
}

TEST_F(VehiclesTest, TheFirstContactDoesNothing) {
  // Starts the ride without StartRide(), which would use up the very contact under test.
  EXPECT_EQ(Run("call Vehicles Prowler::VehicleManager.StartCarRide\n"), "");
  auto& walker = PlaceWalker();
  EXPECT_EQ(Run("contact collision-enter Cars/Car0 Walker speed 20\n"), "");
  EXPECT_FLOAT_EQ(car().sheild, 50.0f);
  EXPECT_FLOAT_EQ(walker.Health.Health, kWalkerHealth);
  EXPECT_TRUE(Limb(walker).isKinematic);
  EXPECT_FALSE(car().IsHeldUpright());
  EXPECT_EQ(Run("expect playing Cars/Car0/Crash = false\n"), "");
}

// An empty trafficDamage means the van must receive no damage call at all, which differs from a
// call with 0.
struct ImpactCase {
  const char* name;
  float speed;
  float damageFactor;
  float shieldAfter;
  std::vector<float> trafficDamage;
};

TEST_F(VehiclesTest, HittingTrafficDamagesItByTheImpactSpeed) {
  const ImpactCase cases[] = {
      {"hard impact", 20.0f, 1.0f, 40.0f, {20.0f}},
      {"damage factor scales it", 20.0f, 1.5f, 40.0f, {30.0f}},
      {"exactly 3 is soft", 3.0f, 1.0f, 50.0f, {}},
  };
  for (const ImpactCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    StartRide();
    car().DamageFactor = c.damageFactor;
    auto& traffic = Place<TrafficStandIn>("Van", -10.0f);
    traffic.gameObject().SetTag("TrafficCar");
    EXPECT_EQ(Run("contact collision-enter Cars/Car0 Van speed " + std::to_string(c.speed) + "\n"), "");
    EXPECT_FLOAT_EQ(car().sheild, c.shieldAfter);
    EXPECT_EQ(traffic.damage, c.trafficDamage);
  }
}

TEST_F(VehiclesTest, RammingAnOpponentCarCostsItTen) {
  StartRide();
  platform::GameObject& getaway = engine().CreateObject("Getaway");
  getaway.transform().SetPosition({0.0f, 0.0f, -10.0f});
  getaway.AddComponent<platform::RigidBody>().isKinematic = true;
  getaway.AddComponent<platform::BoxCollider>();
  auto& opponent = getaway.AddComponent<MyCarAI::OpponentCarAI>();
  const float before = opponent.Health.Health;
  // Clearing the log first ensures that the line expected below comes from this contact.
  EXPECT_EQ(Run("log clear\ncontact collision-enter Cars/Car0 Getaway speed 12\n"), "");
  EXPECT_FLOAT_EQ(opponent.Health.Health, before - Car::kOpponentRamDamage);
  EXPECT_FLOAT_EQ(car().sheild, 40.0f);
  EXPECT_EQ(Run("expect log contains \"Apply Damage TO Car\"\n"), "");
}

// Speed decides only what the car pays: at 3 the walker is thrown and the shield stays at 50, at
// 20 it drops to 40. A dead human changes nothing on either side, even at 20.
TEST_F(VehiclesTest, HumansHitAreThrownAndDamagedAtAnySpeedUnlessDead) {
  struct HumanCase {
    const char* name;
    float speed;
    AIPackage::State state;
    float shieldAfter;
    bool thrown;
  };
  const HumanCase cases[] = {
      {"soft hit", 3.0f, AIPackage::State::Idle, 50.0f, true},
      {"hard hit", 20.0f, AIPackage::State::Idle, 40.0f, true},
      {"dead human", 20.0f, AIPackage::State::Dead, 50.0f, false},
  };
  for (const HumanCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    StartRide();
    auto& walker = PlaceWalker();
    // Set after PlaceWalker has run the starting frame, so that starting up cannot overwrite the
    // row's state.
    walker.AI_State = c.state;
    EXPECT_EQ(Run("contact collision-enter Cars/Car0 Walker speed " + std::to_string(c.speed) + "\n"), "");
    EXPECT_FLOAT_EQ(car().sheild, c.shieldAfter);
    EXPECT_EQ(!Limb(walker).isKinematic, c.thrown);
    // A head shot, and no other hit, is what a thrown walker loses.
    EXPECT_FLOAT_EQ(walker.Health.Health, kWalkerHealth - (c.thrown ? walker.Health.HeadShotDamage : 0.0f));
    if (!c.thrown) continue;
    // The limb must still be loose after 9.5 seconds and kinematic again by 10.5, which brackets
    // the recovery without fixing the exact frame.
    EXPECT_EQ(Run("run 9.5\n"), "");
    EXPECT_FALSE(Limb(walker).isKinematic);
    EXPECT_EQ(Run("run 1\n"), "");
    EXPECT_TRUE(Limb(walker).isKinematic);
  }
}

// Even at speed 30 the hero costs no shield and makes no crash sound. The upright hold lasts as
// long as the contact and ends with its exit.
TEST_F(VehiclesTest, BumpingTheHeroOnlyHoldsTheCarUpright) {
  StartRide();
  EXPECT_EQ(Run("contact collision-enter Cars/Car0 Hero speed 30\n"), "");
  EXPECT_TRUE(car().IsHeldUpright());
  EXPECT_FLOAT_EQ(car().sheild, 50.0f);
  EXPECT_EQ(Run("expect playing Cars/Car0/Crash = false\n"), "");
  EXPECT_EQ(Run("contact collision-exit Cars/Car0 Hero\n"), "");
  EXPECT_FALSE(car().IsHeldUpright());
}

// garageChoice goes into SELECTED_CAR and sceneChoice into the manager's SelectedCar, which is
// also where the result is read.
struct ChoiceCase {
  const char* name;
  GameMode mode;
  int level;
  int garageChoice;
  int sceneChoice;
  int expected;
};

// The rows mostly give the sources different values, so a pick from the wrong one shows. Career at
// level 3 expects the garage's 4, where the level would give 1; level 10 has no car of its own and
// leaves the scene's 2 in place.
TEST_F(VehiclesTest, TheLevelNumberOrTheGaragePicksTheCar) {
  const ChoiceCase cases[] = {
      {"level 1", GameMode::StoryMode, 1, 4, 2, 0},
      {"level 2", GameMode::StoryMode, 2, 4, 0, 1},
      {"level 3", GameMode::StoryMode, 3, 4, 0, 1},
      {"level 5", GameMode::StoryMode, 5, 4, 0, 2},
      {"level 6", GameMode::StoryMode, 6, 4, 0, 3},
      {"level 9", GameMode::StoryMode, 9, 0, 0, 4},
      {"level 10 keeps the scene's", GameMode::StoryMode, 10, 0, 2, 2},
      {"open world follows the level", GameMode::OpenWorldMode, 4, 0, 0, 2},
      {"career uses the garage's", GameMode::CareerMode, 3, 4, 0, 4},
  };
  VehicleManager& manager = *VehicleManager::Instance;
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameConstants::mode = c.mode;
    GameConstants::LEVELNO = c.level;
    GameConstants::SELECTED_CAR = c.garageChoice;
    // The scene is not reloaded between rows, so every input is written again here, including
    // SelectedCar, which the previous row's InitializeVehicle() may have changed.
    manager.SelectedCar = c.sceneChoice;
    manager.InitializeVehicle();
    EXPECT_EQ(manager.SelectedCar, c.expected);
    for (int i = 0; i < static_cast<int>(manager.Carz.size()); ++i)
      EXPECT_EQ(manager.CarObjectAt(i)->activeSelf(), i == c.expected) << "car " << i;
  }
}

TEST_F(VehiclesTest, TheLightBarBlinksAtThePhysicsRateUntilHidden) {
  EXPECT_EQ(Run("call Vehicles Prowler::VehicleManager.ToggleCarLights\nstep 3\n"), "");
  auto& bar = *engine().Find("Cars/Car0/BarA")->GetComponent<PolicCarLights>();
  auto& red = *engine().Find("Cars/Car0/BarA/Red")->GetComponent<platform::LightSource>();
  auto& blue = *engine().Find("Cars/Car0/BarA/Blue")->GetComponent<platform::LightSource>();
  const float step = engine().time().fixedDeltaTime;
  EXPECT_TRUE(bar.IsBlinking());
  EXPECT_FLOAT_EQ(red.intensity + blue.intensity, 1.0f);
  // The two intensities add up to 1 and the dimmer one has moved by a single physics step; with a
  // step of 0.02 they would be 0.98 and 0.02.
  EXPECT_FLOAT_EQ(std::min(red.intensity, blue.intensity), step);

  bool redDimmed = false;
  bool blueDimmed = false;
  // Steps one frame at a time and remembers each dip below half, since the two lights are never
  // that dim together while their sum is 1.
  for (int frame = 0; frame < 40; ++frame) {
    EXPECT_EQ(Run("step\n"), "");
    redDimmed = redDimmed || red.intensity < 0.5f;
    blueDimmed = blueDimmed || blue.intensity < 0.5f;
  }
  EXPECT_TRUE(redDimmed && blueDimmed);

  EXPECT_EQ(Run("hide Cars/Car0/BarA\n"), "");
  EXPECT_FALSE(bar.IsBlinking());
  // A marker value: if showing the bar restarted the blinking, the five steps below would change
  // it.
  red.intensity = 0.5f;
  EXPECT_EQ(Run("show Cars/Car0/BarA\nstep 5\n"), "");
  EXPECT_FLOAT_EQ(red.intensity, 0.5f);
  EXPECT_FALSE(red.gameObject().activeSelf());
}

// The ladder starts at step 0, so with two steps the next one is 170; at step 1 there is no next
// value. A ladder with a single step counts as fully upgraded from the start.
TEST(CarSpecsTest, TheLastStepHasNoNextAndIsFullyUpgraded) {
  CarSpecs ladder;
  ladder.Upgrades = {UpgradeLevel{.TopSpeed = 150.0f}, UpgradeLevel{.TopSpeed = 170.0f}};
  ASSERT_TRUE(ladder.getNextUpgradeValues().has_value());
  EXPECT_FLOAT_EQ(ladder.getNextUpgradeValues()->TopSpeed, 170.0f);
  EXPECT_FALSE(ladder.isFullyUpgraded());
  ladder.CurrentUpgradeLevel = 1;
  EXPECT_FLOAT_EQ(ladder.getCurrentUpgradeValues().TopSpeed, 170.0f);
  EXPECT_FALSE(ladder.getNextUpgradeValues().has_value());
  EXPECT_TRUE(ladder.isFullyUpgraded());

  CarSpecs stock;
  stock.Upgrades = {UpgradeLevel{}};
  EXPECT_TRUE(stock.isFullyUpgraded());
}

}  // namespace
}  // namespace Prowler::test
