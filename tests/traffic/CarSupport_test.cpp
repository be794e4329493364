/*
 * Loads the car-support scene afresh and checks its wreck-material holder, spinning wheel and
 * paint jobs, through console expectations and direct reads of components. Each test calls Load
 * itself, which lets the paint test set a seed first.
 */
#include <set>
#include <string>

#include "TrafficTest.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "traffic/DestroyedMat.h"

namespace Prowler::test {
namespace {

class CarSupportTest : public TrafficTest {
 protected:
  void Load() { EXPECT_EQ(Run("restart\nload carsupport.scene.json\n"), ""); }
  std::string MaterialOf(std::string_view path) { return Object(path).GetComponent<platform::Renderer>()->sharedMaterial()->name(); }
};

TEST_F(CarSupportTest, TheFirstWreckMaterialHolderOfARunStaysTheInstance) {
  // The second pass would catch a static still pointing at the first run's holder.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Load();
    EXPECT_EQ(Run("expect static DestroyedMat.instance = Holders/First\n"), "");
    ASSERT_TRUE(DestroyedMat::instance);
    EXPECT_EQ(DestroyedMat::instance->DestroyedMaterial->name(), "Burnt");
    EXPECT_TRUE(DestroyedMat::instance->Explsoion);
  }
}

TEST_F(CarSupportTest, TheEnemyWheelTurnsFiveDegreesEveryFrame) {
  Load();
  // The scene has already turned once when Load returns, so nine more steps give 5 + 9 * 5 = 50
  // degrees.
  EXPECT_EQ(Run("expect rotation Spinner = \"5 0 0\"\nstep 9\nexpect rotation Spinner = \"50 0 0\"\n"), "");
}

// Each run paints with one of the list, drawn from the run's random source.
TEST_F(CarSupportTest, ARandomPaintJobComesFromTheList) {
  std::set<std::string> painted;
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(Run("seed " + std::to_string(seed) + "\n"), "");
    Load();
    const std::string paint = MaterialOf("Paintjob");
    EXPECT_TRUE(paint == "Red" || paint == "Green" || paint == "Blue") << paint;
    painted.insert(paint);
    EXPECT_EQ(MaterialOf("Gilded"), "Gold");
    EXPECT_EQ(MaterialOf("Unpainted"), "Grey");
  }
  // The seeds are fixed, so whether all three colours turn up does not vary between runs of the
  // test.
  EXPECT_EQ(painted.size(), 3U);
}

}  // namespace
}  // namespace Prowler::test
