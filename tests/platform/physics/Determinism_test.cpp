/*
 * Drops 24 pieces beside a car that drives itself, runs the same number of steps twice and
 * compares the outcomes bit for bit, across two engines in one test and across two loads in one
 * engine in the other. BuildPile makes the objects, PileScenes hands them to an engine as its
 * scene, and Placements steps that engine and flattens the root transforms into floats. The
 * comparison rests on the pile being built from constants and loop indices alone, so any
 * difference comes from the simulation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/core/SceneProvider.h"
#include "platform/physics/WheelCollider.h"

namespace platform::test {
namespace {

// A pile of crates and balls dropped on a floor beside a car driving in circles, built as a
// detached tree so that it can be both a loaded scene and a tree attached to a running one.
std::vector<std::unique_ptr<GameObject>> BuildPile() {
  std::vector<std::unique_ptr<GameObject>> roots;
  auto floor = std::make_unique<GameObject>("Floor");
  floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor->AddComponent<BoxCollider>().size = {60.0f, 1.0f, 60.0f};
  roots.push_back(std::move(floor));
  for (int i = 0; i < 24; ++i) {
    auto piece = std::make_unique<GameObject>("Piece" + std::to_string(i));
    // Heights rise by 1.1 m a piece while the remainders shift x and z, which leaves the column
    // uneven. Piece23, the last one, starts at y = 1.0 + 1.1 * 23 = 26.3.
    piece->transform().SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                                    0.2f * static_cast<float>(i % 5)});
    if (i % 2 == 0) piece->AddComponent<BoxCollider>();
    else piece->AddComponent<SphereCollider>();
    piece->AddComponent<RigidBody>().mass = 1.0f + static_cast<float>(i % 4);
    roots.push_back(std::move(piece));
  }
  auto car = std::make_unique<GameObject>("Car");
  car->transform().SetPosition({10.0f, 1.0f, 0.0f});
  car->AddComponent<BoxCollider>().size = {2.0f, 0.5f, 4.0f};
  car->AddComponent<RigidBody>().mass = 800.0f;
  for (int i = 0; i < 4; ++i) {
    auto hub = std::make_unique<GameObject>("Wheel" + std::to_string(i));
    hub->transform().SetLocalPosition({i % 2 ? 0.9f : -0.9f, -0.2f, i < 2 ? 1.4f : -1.4f});
    WheelCollider& wheel = hub->AddComponent<WheelCollider>();
    wheel.radius = 0.35f;
    wheel.suspensionDistance = 0.2f;
    // Hubs 0 and 1 sit in front and steer, 2 and 3 at the back drive. The values stay constant, so
    // the car needs no input between steps.
    wheel.motorTorque = i >= 2 ? 300.0f : 0.0f;
    wheel.steerAngle = i < 2 ? 20.0f : 0.0f;
    car->AdoptChild(std::move(hub));
  }
  roots.push_back(std::move(car));
  return roots;
}

class PileScenes final : public SceneProvider {
 public:
  // Every name resolves to the same scene, and Build ignores the name too.
  [[nodiscard]] std::optional<int> BuildIndexOf(const std::string&) const override { return 0; }
  [[nodiscard]] std::optional<std::string> NameAt(int) const override { return "Pile"; }
  bool Build(const std::string&, std::string& canonicalName, std::vector<std::unique_ptr<GameObject>>& roots,
             std::vector<std::string>&) override {
    canonicalName = "Pile";
    roots = BuildPile();
    return true;
  }
};

// The placement of every root object of the running scene after `steps` physics steps, as raw floats.
std::vector<float> Placements(Engine& engine, int steps) {
  for (int i = 0; i < steps; ++i) engine.Step(kPhysicsStep);
  std::vector<float> placements;
  for (const auto& root : engine.activeScene().roots()) {
    const glm::vec3 p = root->transform().position();
    const glm::quat q = root->transform().rotation();
    // Seven floats per root, in root order. The wheels are children of the car, so their own poses
    // are not recorded.
    placements.insert(placements.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return placements;
}

std::vector<float> RunFreshEngine(int steps) {
  Engine engine;
  engine.SetSceneProvider(std::make_unique<PileScenes>());
  engine.LoadScene("Pile");
  return Placements(engine, steps);
}

bool BitIdentical(const std::vector<float>& a, const std::vector<float>& b) {
  // The sizes are compared first so that memcmp cannot read past the shorter vector. Comparing
  // bytes is stricter than ==, which takes 0.0 and -0.0 as equal.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(PhysicsDeterminism, SameRunTwiceGivesTheSamePlacementsToTheLastBit) {
  const std::vector<float> first = RunFreshEngine(150);
  const std::vector<float> second = RunFreshEngine(150);
  ASSERT_EQ(first.size(), (24u + 2u) * 7u);
  EXPECT_TRUE(BitIdentical(first, second));
  // Root 0 is the floor, so root 24 is Piece23, and + 1 picks its y.
  EXPECT_LT(first[7 * 24 + 1], 10.0f);  // the top of the pile fell
}

TEST(PhysicsDeterminism, EveryLoadOfASceneStartsAFreshWorld) {
  Engine engine;
  engine.SetSceneProvider(std::make_unique<PileScenes>());
  engine.LoadScene("Pile");
  const std::vector<float> first = Placements(engine, 150);
  engine.LoadScene("Pile");
  const std::vector<float> second = Placements(engine, 150);
  EXPECT_TRUE(BitIdentical(first, second));
  // 24 pieces and the car; the floor has no RigidBody. Bodies left over from the first load would
  // make it 50.
  EXPECT_EQ(engine.GetSystem<PhysicsWorld>()->bodyCount(), 25u);
}

}  // namespace
}  // namespace platform::test
