/*
 * Checks how rigid bodies answer forces, constraints, mode switches and moves made by code. A
 * scene of boxes is built, then Steps or Seconds advances the physics in steps of 0.02 s, and
 * positions and velocities are compared with values worked out by hand. Boxes made by Floating
 * have no gravity, so a test sees just the effect it causes. Some reads come straight after a
 * call, with no step between, where the change must show at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsTestScene.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/physics/Physics.h"

namespace platform::test {
namespace {

class BodiesTest : public PhysicsTest {
 protected:
  // The last argument turns gravity off; tests that want it set useGravity themselves.
  RigidBody& Floating(const std::string& name, glm::vec3 position, float mass = 1.0f) {
    return *BoxBody(name, position, glm::vec3(1.0f), mass, false).GetComponent<RigidBody>();
  }
};

TEST_F(BodiesTest, ExplosionThrowsNearBodiesAndLeavesFarOnes) {
  Floor();
  RigidBody& near = *BoxBody("Near", {2.0f, 0.5f, 0.0f}, glm::vec3(1.0f)).GetComponent<RigidBody>();
  RigidBody& middle = *BoxBody("Middle", {0.0f, 0.5f, -6.0f}, glm::vec3(1.0f)).GetComponent<RigidBody>();
  RigidBody& far = *BoxBody("Far", {-15.0f, 0.5f, 0.0f}, glm::vec3(1.0f)).GetComponent<RigidBody>();
  // Lets the boxes settle, so that the far one's exact velocity can be compared before and after
  // the blast.
  Seconds(0.5);
  const glm::vec3 farAtRest = far.transform().position();
  const glm::vec3 farVelocity = far.velocity();

  // Far is 15 m from the centre, outside the 10 m radius. The strength falls off evenly: 1 - 2/10
  // leaves 0.8 of 400 and 1 - 6/10 leaves 0.4.
  for (RigidBody* body : {&near, &middle, &far})
    body->AddExplosionForce(400.0f, {0.0f, 0.5f, 0.0f}, 10.0f, 2.0f, ForceMode::Impulse);

  // 400 N·s at 2 m of a 10 m radius: 320 N·s on 1 kg; at 6 m: 160 N·s.
  EXPECT_NEAR(glm::length(near.velocity()), 320.0f, 1.0f);
  EXPECT_NEAR(glm::length(middle.velocity()), 160.0f, 1.0f);
  EXPECT_GT(near.velocity().x, 0.0f);
  EXPECT_LT(middle.velocity().z, 0.0f);
  EXPECT_GT(near.velocity().y, 0.0f);  // lifted by the lowered blast centre
  EXPECT_EQ(far.velocity(), farVelocity);
  Seconds(0.2);
  EXPECT_GT(near.transform().position().x, 20.0f);
  EXPECT_LT(glm::length(far.transform().position() - farAtRest), 1e-3f);
}

TEST_F(BodiesTest, ForceModesScaleByMassAndTime) {
  const struct {
    const char* name;
    ForceMode mode;
    bool linear;
    // With 2 kg and a 0.02 s step, a force of 10 gives 0.1 m/s, an acceleration 0.2, an impulse 5
    // and a velocity change 10, so no two linear modes can be mixed up unnoticed.
    float expected;  // speed after one physics step, m/s or rad/s
  } cases[] = {
      {"force", ForceMode::Force, true, 10.0f / 2.0f * 0.02f},
      {"acceleration", ForceMode::Acceleration, true, 10.0f * 0.02f},
      {"impulse", ForceMode::Impulse, true, 10.0f / 2.0f},
      {"velocity change", ForceMode::VelocityChange, true, 10.0f},
      {"torque acceleration", ForceMode::Acceleration, false, 10.0f * 0.02f},
      {"angular velocity change", ForceMode::VelocityChange, false, 10.0f},
  };
  float x = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RigidBody& body = Floating(c.name, {x += 5.0f, 0.0f, 0.0f}, 2.0f);
    if (c.linear) body.AddForce({10.0f, 0.0f, 0.0f}, c.mode);
    else body.AddTorque({0.0f, 10.0f, 0.0f}, c.mode);
    Steps(1);
    EXPECT_NEAR(c.linear ? body.velocity().x : body.angularVelocity().y, c.expected, 1e-3f * (1.0f + c.expected));
  }
}

TEST_F(BodiesTest, PushAtTheCentreOfMassDoesNotTurnTheBody) {
  RigidBody& body = Floating("Crate", {0.0f, 0.0f, 0.0f});
  body.centerOfMass = {0.0f, -0.4f, 0.0f};
  body.AddForceAtPosition({5.0f, 0.0f, 0.0f}, body.worldCenterOfMass(), ForceMode::Impulse);
  EXPECT_NEAR(glm::length(body.angularVelocity()), 0.0f, 1e-5f);
  // The origin lies 0.4 m above the centre of mass, so the same push now has a lever arm and turns
  // the body.
  body.AddForceAtPosition({5.0f, 0.0f, 0.0f}, body.transform().position(), ForceMode::Impulse);
  EXPECT_GT(glm::length(body.angularVelocity()), 0.1f);
}

TEST_F(BodiesTest, ConstraintsHoldAxes) {
  RigidBody& pinned = Floating("Pinned", {0.0f, 5.0f, 0.0f});
  pinned.useGravity = true;
  pinned.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  // The y part of 3 must be lost to the frozen axis while x still travels 1 m in the second.
  pinned.SetVelocity({1.0f, 3.0f, 0.0f});
  pinned.AddTorque({0.0f, 0.0f, 20.0f}, ForceMode::Impulse);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(pinned.transform().position().y, 5.0f);
  EXPECT_NEAR(pinned.transform().position().x, 1.0f, 1e-3f);
  EXPECT_EQ(pinned.angularVelocity(), glm::vec3(0.0f));

  pinned.constraints = RigidbodyConstraints::None;
  // Half a second of free fall is about 1.2 m, enough to pass below 4.
  Seconds(0.5);
  EXPECT_LT(pinned.transform().position().y, 4.0f);
}

TEST_F(BodiesTest, KinematicSwitchTakesEffectAtAnyTime) {
  Floor();
  RigidBody& crate = *BoxBody("Crate", {0.0f, 10.0f, 0.0f}, glm::vec3(1.0f)).GetComponent<RigidBody>();
  Seconds(0.5);
  const float falling = crate.transform().position().y;
  EXPECT_LT(falling, 9.0f);

  crate.isKinematic = true;
  EXPECT_EQ(crate.velocity(), glm::vec3(0.0f));
  Seconds(0.5);
  EXPECT_EQ(crate.transform().position().y, falling);

  crate.isKinematic = false;
  // The fall left takes about 1.3 s; the remaining time lets the box settle with its centre at
  // 0.5.
  Seconds(2.0);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(BodiesTest, DragAndGravitySettings) {
  RigidBody& dragged = Floating("Dragged", {0.0f, 0.0f, 0.0f});
  // 50 steps of 1/1.04 turn 10 into about 1.41; the smooth e^-2 curve would give 1.35, outside the
  // tolerance.
  dragged.drag = 2.0f;
  dragged.SetVelocity({10.0f, 0.0f, 0.0f});
  RigidBody& falling = Floating("Falling", {10.0f, 0.0f, 0.0f});
  falling.useGravity = true;
  Seconds(1.0);
  // Each step scales the speed by 1 / (1 + drag × step).
  EXPECT_NEAR(dragged.velocity().x, 10.0f * std::pow(1.0f + 2.0f * 0.02f, -50.0f), 0.02f);
  EXPECT_EQ(dragged.velocity().y, 0.0f);
  EXPECT_NEAR(falling.velocity().y, -9.81f, 0.01f);
}

TEST_F(BodiesTest, KinematicMoveTravelsAndPushesDynamicBodies) {
  RigidBody& pusher = Floating("Pusher", {0.0f, 0.0f, 0.0f});
  pusher.isKinematic = true;
  RigidBody& crate = Floating("Crate", {0.0f, 0.0f, 2.0f});
  ContactLog& crateLog = LogOn(crate.gameObject());
  for (int i = 0; i < 50; ++i) {
    // 0.1 m in each 0.02 s step is 5 m/s, which the velocity and the contact must report though no
    // velocity was set.
    pusher.MovePosition(pusher.transform().position() + glm::vec3(0.0f, 0.0f, 0.1f));
    Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().z, 5.0f, 1e-4f);
  EXPECT_NEAR(pusher.velocity().z, 5.0f, 1e-3f);
  EXPECT_GT(crate.transform().position().z, 5.5f);
  ASSERT_GE(crateLog.Count("hit-enter Pusher"), 1);
  EXPECT_NEAR(crateLog.collisions.front().relativeVelocity.z, 5.0f, 0.25f);
}

TEST_F(BodiesTest, DynamicBodyMovedByCodeKeepsItsVelocity) {
  RigidBody& ball = Floating("Ball", {0.0f, 0.0f, 0.0f});
  ball.SetVelocity({0.0f, 0.0f, 2.0f});
  Steps(1);
  // The move sets z back to 0, so the 0.04 below is one step at the kept 2 m/s.
  ball.transform().SetPosition({50.0f, 0.0f, 0.0f});
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 50.0f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().z, 0.04f, 1e-4f);
  EXPECT_NEAR(ball.velocity().z, 2.0f, 1e-4f);
}

TEST_F(BodiesTest, VelocityWrittenThroughTheRegistryReachesTheBody) {
  RigidBody& ball = Floating("Ball", {0.0f, 0.0f, 0.0f});
  const TypeInfo* type = engine.registry().Find("RigidBody");
  const FieldInfo* field = type->FindField("velocity");
  ASSERT_NE(field, nullptr);
  // The write goes through the field's address, not SetVelocity, yet the simulation must move the
  // ball 3 m in the next second.
  EXPECT_EQ(field->type->write(field->address(type->cast(&ball)), Value(glm::vec3(0.0f, 0.0f, 3.0f))), "");
  Seconds(1.0);
  EXPECT_NEAR(ball.transform().position().z, 3.0f, 1e-3f);
  EXPECT_EQ(field->type->read(field->address(type->cast(&ball))).ToString(), Value(ball.velocity()).ToString());
}

TEST_F(BodiesTest, BodyAddedToAnObjectTakesItsVolumesAndRemovedLeavesThemStatic) {
  Floor();
  GameObject& crate = StaticBox("Crate", {0.0f, 3.0f, 0.0f}, glm::vec3(1.0f));
  auto& body = crate.AddComponent<RigidBody>();
  Seconds(2.0);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f})->rigidbody.Get(), &body);

  engine.Destroy(body);
  Steps(1);
  crate.transform().SetPosition({0.0f, 3.0f, 0.0f});
  Seconds(1.0);
  // Exactly 3: with the body gone nothing pulls the crate down, though its collider still stops
  // the ray.
  EXPECT_EQ(crate.transform().position().y, 3.0f);
  const std::optional<RaycastHit> hit = Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), &crate);
  EXPECT_FALSE(hit->rigidbody);
}

}  // namespace
}  // namespace platform::test
