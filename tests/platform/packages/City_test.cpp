/*
 * Checks city life built on waypoint containers, whose child objects are the waypoints and which
 * link to the containers that follow. Pedestrians walk such a chain until it ends, and a traffic
 * spawner puts vehicles on a container's first waypoint, up to a limit. The tests build small
 * roads, step the engine frame by frame, and compare names, positions and counts. Walking and
 * spawn timing both advance with the stepped frames, so the frame counts follow from speeds,
 * delays and intervals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PackageTestSupport.h"
#include "platform/packages/Pedestrian.h"
#include "platform/packages/TrafficSpawner.h"
#include "platform/packages/WaypointContainer.h"

namespace platform::test {
namespace {

// Each point becomes a child named after the road and its index, such as "A.0", which lets tests
// name waypoints after they are reordered. With no points the container has no waypoints at all.
WaypointContainer& MakeRoad(Engine& engine, const std::string& name, std::vector<glm::vec3> points) {
  GameObject& road = engine.CreateObject(name);
  for (std::size_t i = 0; i < points.size(); ++i) CreateChildAt(road, name + "." + std::to_string(i), points[i]);
  return road.AddComponent<WaypointContainer>();
}

// Records every waypoint a pedestrian arrives at, by name, in order.
std::vector<std::string> WalkedWaypoints(Engine& engine, Pedestrian& walker, int frames) {
  std::vector<std::string> walked;
  for (int i = 0; i < frames; ++i) {
    // Container and index are noted before the step, because arriving moves the walker on to the
    // next waypoint and the one just reached could no longer be read from it.
    const WaypointContainer* before = walker.container.Get();
    const int index = walker.currentWaypoint;
    engine.Step(kFrame);
    // A change of container or index means the noted waypoint was reached. The count check skips
    // an index past the container's last waypoint, which has no child to name. One frame adds one
    // name at most.
    if (before && (walker.container.Get() != before || walker.currentWaypoint != index) && index < before->WaypointCount())
      walked.push_back(before->transform().GetChild(index)->gameObject().name());
  }
  return walked;
}

TEST(WaypointContainer, ListsItsWaypointsInChildOrderAndSkipsDestroyedNextContainers) {
  Engine engine;
  WaypointContainer& a = MakeRoad(engine, "A", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
  WaypointContainer& b = MakeRoad(engine, "B", {{0, 0, 30}});
  WaypointContainer& c = MakeRoad(engine, "C", {{10, 0, 20}});
  a.nextContainers = {&b, &c};
  // Moving the third child to the front changes the walking order to A.2, A.0, A.1: order follows
  // the siblings, not the names or the order of creation.
  a.transform().GetChild(2)->SetSiblingIndex(0);
  std::vector<std::string> names;
  for (Transform* w : a.Waypoints()) names.push_back(w->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"A.2", "A.0", "A.1"}));
  engine.Destroy(b.gameObject());
  // One frame is stepped after Destroy before the list is read, and the destroyed container must
  // then be left out while the other remains.
  StepFrames(engine, 1);
  EXPECT_EQ(a.NextContainers(), (std::vector<WaypointContainer*>{&c}));
}

TEST(Pedestrian, WalksAContainerChainInOrderAndStopsAtItsDeadEnd) {
  Engine engine;
  WaypointContainer& a = MakeRoad(engine, "A", {{0, 0, 0}, {0, 0, 4}});
  WaypointContainer& b = MakeRoad(engine, "B", {{4, 0, 4}, {4, 0, 0}});
  WaypointContainer& c = MakeRoad(engine, "C", {{8, 0, 0}});
  a.nextContainers = {&b};
  b.nextContainers = {&c};
  GameObject& body = CreateAt(engine, "Walker", {0, 0, -2});
  auto& walker = body.AddComponent<Pedestrian>();
  walker.container = &a;
  walker.walkSpeed = 2.0f;

  // The way is 2 m to A.0 and then four legs of 4 m, 18 m in all. At 2 m/s that takes 9 s, so 10 s
  // is enough to reach the dead end and stand there.
  EXPECT_EQ(WalkedWaypoints(engine, walker, 60 * 10),
            (std::vector<std::string>{"A.0", "A.1", "B.0", "B.1", "C.0"}));
  EXPECT_FALSE(walker.isWalking);
  EXPECT_EQ(walker.container.Get(), &c);
  EXPECT_NEAR(glm::distance(body.transform().position(), glm::vec3(8, 0, 0)), 0.0f, 1e-4f);
}

TEST(Pedestrian, KillStopsItRaisesTheHookOnceAndRemovesItLater) {
  Engine engine;
  WaypointContainer& road = MakeRoad(engine, "Road", {{0, 0, 0}, {0, 0, 50}});
  GameObject& body = CreateAt(engine, "Walker", {0, 0, 0});
  auto& walker = body.AddComponent<Pedestrian>();
  walker.container = &road;
  walker.removeDelay = 2.0f;
  int kills = 0;
  walker.onKilled.AddListener([&] { ++kills; });
  // Turns false once the object is gone, so the removal can be checked without touching the
  // destroyed walker.
  Ref<GameObject> alive(&body);

  StepFrames(engine, 30);
  walker.Kill();
  // The second call must not raise the hook again.
  walker.Kill();
  const glm::vec3 fallen = body.transform().position();
  StepFrames(engine, 60);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(body.transform().position(), fallen);
  // 60 + 61 = 121 frames since the kill, just over the removeDelay of 2 s; after the first 60 the
  // body was still there and had not moved.
  StepFrames(engine, 61);
  EXPECT_FALSE(alive);
}

// A vehicle that remembers the container it was told to start from.
class TestVehicle : public Component {
 public:
  Ref<GameObject> startedOn;
  void Init(Ref<GameObject> road) { startedOn = std::move(road); }
};

// A vehicle template: an object named "Vehicle" with a TestVehicle.
class VehicleTemplate final : public Template {
 public:
  // Returns a reference, so the string has to be a member that lives as long as the template.
  [[nodiscard]] const std::string& name() const override { return name_; }
  [[nodiscard]] std::unique_ptr<GameObject> Build(std::vector<std::string>&) const override {
    auto vehicle = std::make_unique<GameObject>("Vehicle");
    vehicle->AddComponent<TestVehicle>();
    return vehicle;
  }

 private:
  std::string name_ = "Vehicle";
};

// A spawner with one two-point road, a limit of three vehicles and one spawn a second. The engine
// is declared first because road and spawner are created from it.
struct SpawnerFixture : ::testing::Test {
  Engine engine;
  WaypointContainer& road = MakeRoad(engine, "Road", {{0, 0, 0}, {10, 0, 0}});
  TrafficSpawner& spawner = engine.CreateObject("Traffic").AddComponent<TrafficSpawner>();

  SpawnerFixture() {
    // The spawner has no knowledge of this test's vehicle type, so Init is registered under its
    // name to let the vehicle be told its road. This has to happen before the first frame, which
    // already spawns.
    engine.registry().Component<TestVehicle>("Test::Vehicle").Method("Init", &TestVehicle::Init);
    spawner.vehicleTemplates = {std::make_shared<VehicleTemplate>()};
    spawner.spawnContainers = {&road};
    spawner.maxVehicles = 3;
    spawner.spawnInterval = 1.0f;
  }
};

TEST_F(SpawnerFixture, SpawnsOnTheFirstWaypointUpToItsLimitAndCountsRemovals) {
  StepFrames(engine, 1);
  ASSERT_EQ(spawner.liveVehicles, 1);
  const std::vector<TestVehicle*> vehicles = engine.FindObjectsOfType<TestVehicle>();
  ASSERT_EQ(vehicles.size(), 1u);
  EXPECT_EQ(vehicles[0]->startedOn.Get(), &road.gameObject());
  EXPECT_EQ(vehicles[0]->transform().position(), glm::vec3(0.0f));
  // The next waypoint lies along +x, and a yaw of 0 faces +z, so facing it means 90 degrees.
  EXPECT_NEAR(vehicles[0]->transform().eulerAngles().y, 90.0f, 1e-3f);  // facing the next waypoint

  // Five more intervals pass, but the limit stops the count at three.
  StepFrames(engine, 60 * 5);
  EXPECT_EQ(spawner.liveVehicles, 3);
  EXPECT_EQ(engine.FindObjectsOfType<TestVehicle>().size(), 3u);
  // The call itself lowers the count; this test destroys no vehicle. That frees a place, which the
  // next interval fills within 61 frames.
  spawner.VehicleRemoved();
  EXPECT_EQ(spawner.liveVehicles, 2);
  StepFrames(engine, 61);
  EXPECT_EQ(spawner.liveVehicles, 3);
  EXPECT_EQ(TrafficSpawner::Find(), &spawner);
}

TEST_F(SpawnerFixture, CountNeverDropsBelowZeroAndNothingSpawnsWithoutAUsableContainer) {
  spawner.VehicleRemoved();
  EXPECT_EQ(spawner.liveVehicles, 0);
  // Replaces the road before any frame has run, so nothing has spawned yet. A container without
  // waypoints offers no place to start, both for the direct call and for the two intervals that
  // follow.
  spawner.spawnContainers = {&MakeRoad(engine, "Empty", {})};
  EXPECT_FALSE(spawner.SpawnVehicle());
  StepFrames(engine, 120);
  EXPECT_EQ(spawner.liveVehicles, 0);
}

}  // namespace
}  // namespace platform::test
