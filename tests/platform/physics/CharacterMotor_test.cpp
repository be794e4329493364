/*
 * Moves a CharacterMotor through small scenes and checks where its object ends up, which
 * CollisionFlags come back and whether it is grounded. The fixture stands one hero on a floor; a
 * test adds boxes, then calls Move itself or lets Walk repeat it with a physics step after each
 * move. Expected positions follow from box sizes, capsule radius and stride, so changing one of
 * those numbers means redoing the sums.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/core/Math.h"
#include "platform/physics/CharacterMotor.h"

namespace platform::test {
namespace {

constexpr glm::vec3 kDown{0.0f, -0.1f, 0.0f};  // a little gravity with every move

// A hero 2 m tall with 0.3 m steps, standing on the floor.
class CharacterMotorTest : public PhysicsTest {
 protected:
  void SetUp() override {
    Floor();
    hero = &engine.CreateObject("Hero");
    hero->transform().SetPosition({0.0f, 0.0f, 0.0f});
    motor = &hero->AddComponent<CharacterMotor>();
    // The height is left unset, though the ceiling test counts on 2 m. With the centre 1 m up, the
    // object's position is then at the soles, which is what Feet reads.
    motor->center = {0.0f, 1.0f, 0.0f};
    motor->radius = 0.4f;
    motor->stepOffset = 0.3f;
    Steps(1);
  }
  // Walks `steps` moves of `stride` each, gravity included.
  CollisionFlags Walk(glm::vec3 stride, int steps) {
    CollisionFlags all = CollisionFlags::None;
    for (int i = 0; i < steps; ++i) {
      // Merging the flags keeps a wall touched in one move visible after later moves that miss it.
      all |= motor->Move(stride + kDown);
      Steps(1);
    }
    return all;
  }
  [[nodiscard]] glm::vec3 Feet() const { return hero->transform().position(); }

  GameObject* hero = nullptr;
  CharacterMotor* motor = nullptr;
};

TEST_F(CharacterMotorTest, StandsOnTheGround) {
  EXPECT_EQ(motor->Move(kDown), CollisionFlags::Below);
  EXPECT_TRUE(motor->isGrounded());
  EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
  EXPECT_NEAR(motor->groundNormal().y, 1.0f, 1e-3f);
}

TEST_F(CharacterMotorTest, SlidesAlongAWall) {
  StaticBox("Wall", {0.0f, 1.5f, 2.0f}, {20.0f, 3.0f, 0.5f});
  // The wall's near face is at 2 - 0.25 = 1.75, so a radius of 0.4 stops the hero near z = 1.35,
  // while x must still gain the full 40 * 0.1 = 4 m.
  const CollisionFlags flags = Walk({0.1f, 0.0f, 0.1f}, 40);
  EXPECT_TRUE(Has(flags, CollisionFlags::Sides));
  EXPECT_NEAR(Feet().x, 4.0f, 0.05f);
  EXPECT_LT(Feet().z, 2.0f - 0.25f - 0.4f + 0.01f);
  EXPECT_GT(Feet().z, 1.25f);
  EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
}

TEST_F(CharacterMotorTest, ClimbsStepsUpToItsStepOffset) {
  const struct {
    const char* name;
    float height;  // m
    bool climbs;
  } cases[] = {{"kerb", 0.2f, true}, {"step at the limit", 0.29f, true}, {"ledge", 0.5f, false}};
  float lane = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lane += 10.0f;
    StaticBox(c.name, {lane, c.height * 0.5f, 3.0f}, {4.0f, c.height, 2.0f});
    hero->transform().SetPosition({lane, 0.0f, 0.0f});
    const CollisionFlags flags = Walk({0.0f, 0.0f, 0.1f}, 40);
    if (c.climbs) {
      EXPECT_NEAR(Feet().y, c.height, 0.03f);
      EXPECT_GT(Feet().z, 2.5f);
    } else {
      EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
      EXPECT_LT(Feet().z, 2.0f - 0.4f + 0.01f);
      EXPECT_TRUE(Has(flags, CollisionFlags::Sides));
    }
    EXPECT_TRUE(motor->isGrounded());
  }
}

TEST_F(CharacterMotorTest, WalksUpSlopesUpToItsSlopeLimit) {
  const struct {
    const char* name;
    float degrees;
    bool climbs;
  } cases[] = {{"gentle ramp", 25.0f, true}, {"steep bank", 60.0f, false}};
  float lane = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lane += 10.0f;
    // A 10 m plank tilted up along +Z, its lower end buried at z = 1.
    GameObject& ramp = StaticBox(c.name, {lane, 0.0f, 1.0f + 5.0f * std::cos(c.degrees * mathf::kDeg2Rad)},
                                 {4.0f, 0.2f, 10.0f});
    // Raising the centre by half the length times the sine brings the lower end to y = 0, z = 1;
    // at 25 degrees the centre is at y = 2.11, z = 5.53. The negative angle about X is what lifts
    // the +Z end.
    ramp.transform().SetPosition({lane, 5.0f * std::sin(c.degrees * mathf::kDeg2Rad), ramp.transform().position().z});
    ramp.transform().SetLocalRotation(AngleAxis(-c.degrees, {1.0f, 0.0f, 0.0f}));
    hero->transform().SetPosition({lane, 0.0f, 0.0f});
    Walk({0.0f, 0.0f, 0.1f}, 40);
    if (c.climbs) EXPECT_GT(Feet().y, 1.0f);
    else EXPECT_LT(Feet().y, 0.35f);
  }
}

TEST_F(CharacterMotorTest, WalksTheLengthOfAVeryLongRoad) {
  StaticBox("Road", {200.0f, -0.5f, 1000.0f}, {20.0f, 1.0f, 2000.0f});
  hero->transform().SetPosition({200.0f, 0.0f, 10.0f});
  Walk({0.0f, 0.0f, 0.1f}, 100);
  EXPECT_NEAR(Feet().z, 20.0f, 1e-3f);
  // The feet rest one skin width above the surface, not on it.
  EXPECT_NEAR(Feet().y, motor->skinWidth, 1e-3f);
  EXPECT_TRUE(motor->isGrounded());
}

TEST_F(CharacterMotorTest, FallsWhenNothingIsBelow) {
  hero->transform().SetPosition({0.0f, 5.0f, 0.0f});
  EXPECT_EQ(motor->Move({0.0f, -0.5f, 0.0f}), CollisionFlags::None);
  EXPECT_FALSE(motor->isGrounded());
  EXPECT_NEAR(Feet().y, 4.5f, 1e-4f);
  EXPECT_NEAR(motor->velocity().y, -0.5f / static_cast<float>(kPhysicsStep), 1e-2f);
}

TEST_F(CharacterMotorTest, StopsUnderACeiling) {
  StaticBox("Ceiling", {0.0f, 2.5f, 0.0f}, {4.0f, 0.2f, 4.0f});
  EXPECT_TRUE(Has(motor->Move({0.0f, 1.0f, 0.0f}), CollisionFlags::Above));
  // The ceiling's underside is at 2.5 - 0.1 = 2.4, so a 2 m hero rises 0.4 m of the 1 m asked for.
  EXPECT_NEAR(Feet().y, 2.4f - 2.0f, 0.03f);
}

TEST_F(CharacterMotorTest, ItsOwnVolumesAreNoObstacle) {
  GameObject& fist = hero->CreateChild("Fist");
  // The fist spans 0.4 to 0.8 m ahead of the hero, right in the path, so a motor that collided
  // with its own children would not get its 2 m.
  fist.transform().SetLocalPosition({0.0f, 1.0f, 0.6f});
  fist.AddComponent<BoxCollider>().size = glm::vec3(0.4f);
  Walk({0.0f, 0.0f, 0.1f}, 20);
  EXPECT_NEAR(Feet().z, 2.0f, 0.05f);
}

TEST_F(CharacterMotorTest, DisabledMotorStaysWhereItIs) {
  motor->SetEnabled(false);
  EXPECT_EQ(motor->Move({1.0f, 0.0f, 0.0f}), CollisionFlags::None);
  EXPECT_EQ(Feet(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace platform::test
