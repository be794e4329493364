/*
 * Drives a four-wheeled car on a flat floor and compares ride height, wheel load, speed, wheel rpm
 * and turning with values worked out by hand. SetUp builds the car and lets it settle for two
 * seconds, so each test starts from a car at rest on its springs. The tests then set torques and
 * steering on the wheels, let time pass with Seconds, and read the result from the body, the car's
 * transform and the wheels.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PhysicsTestScene.h"
#include "platform/core/Math.h"
#include "platform/physics/WheelCollider.h"

namespace platform::test {
namespace {

constexpr float kRadius = 0.35f;  // m
// With the spring resting halfway along its 0.2 m, the body's origin stands this high.
constexpr float kRideHeight = 0.2f + (0.2f + kRadius - 0.1f);  // m

// A 1 t car, 2 m × 4 m, on four wheels below its corners.
class WheelsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    Floor();
    car = &engine.CreateObject("Car");
    // Starts near one end of the floor, which spans z from -50 to 50, to leave room for driving
    // towards +Z.
    car->transform().SetPosition({0.0f, 1.0f, -40.0f});
    car->AddComponent<BoxCollider>().size = {2.0f, 0.5f, 4.0f};
    body = &car->AddComponent<RigidBody>();
    body->mass = 1000.0f;
    // The order matters: 0 and 1 are the front wheels, 2 and 3 the rear ones, and Drive and the
    // tests rely on these indices.
    const std::array<glm::vec3, 4> mounts{glm::vec3(-0.9f, -0.2f, 1.4f), glm::vec3(0.9f, -0.2f, 1.4f),
                                          glm::vec3(-0.9f, -0.2f, -1.4f), glm::vec3(0.9f, -0.2f, -1.4f)};
    const std::array<const char*, 4> names{"FL", "FR", "BL", "BR"};
    for (std::size_t i = 0; i < 4; ++i) {
      GameObject& hub = car->CreateChild(names[i]);
      hub.transform().SetLocalPosition(mounts[i]);
      WheelCollider& wheel = hub.AddComponent<WheelCollider>();
      wheel.radius = kRadius;
      wheel.suspensionDistance = 0.2f;
      wheels[i] = &wheel;
    }
    Seconds(2.0);
  }
  // Signed speed along the car's nose; sideways and vertical motion do not count.
  [[nodiscard]] float Speed() const { return glm::dot(body->velocity(), car->transform().forward()); }
  void Drive(float motor, float brake) {
    for (std::size_t i = 0; i < 4; ++i) {
      // The motor torque goes to each rear wheel in full, not split between them, while the brake
      // acts on all four. Steering is left as it was.
      wheels[i]->motorTorque = i >= 2 ? motor : 0.0f;
      wheels[i]->brakeTorque = brake;
    }
  }

  GameObject* car = nullptr;
  RigidBody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};
};

TEST_F(WheelsTest, SuspensionHoldsTheBodyAtItsRideHeight) {
  EXPECT_NEAR(car->transform().position().y, kRideHeight, 0.02f);
  for (WheelCollider* wheel : wheels) {
    EXPECT_TRUE(wheel->isGrounded());
    glm::vec3 position;
    glm::quat rotation;
    wheel->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, kRadius, 0.02f);
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    // A quarter of the weight each, about 2452 N, since the mounts are symmetrical about the car's
    // origin.
    EXPECT_NEAR(hit.force, 1000.0f * 9.81f / 4.0f, 100.0f);
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
  }
}

TEST_F(WheelsTest, DriveTorqueAcceleratesAndBrakeTorqueStops) {
  Drive(500.0f, 0.0f);
  float previous = Speed();
  for (int second = 0; second < 3; ++second) {
    Seconds(1.0);
    EXPECT_GT(Speed(), previous + 1.5f);
    previous = Speed();
  }
  // Two driven wheels of 500 N·m at 0.35 m push 1 t at about 2.9 m/s².
  EXPECT_NEAR(Speed(), 3.0f * 2.86f, 1.0f);
  // Rolling without much slip ties rpm to speed: 8.57 / 0.35 = 24.5 rad/s, or about 234 rpm.
  EXPECT_NEAR(wheels[3]->rpm(), Speed() / kRadius * 60.0f / (2.0f * mathf::kPi), 5.0f);
  EXPECT_NEAR(car->transform().position().x, 0.0f, 0.05f);

  Drive(0.0f, 3000.0f);
  Seconds(3.0);
  EXPECT_NEAR(Speed(), 0.0f, 0.05f);
  const glm::vec3 stopped = car->transform().position();
  Seconds(1.0);
  // A braked car must also stay put, without creeping or rocking, for a further second.
  EXPECT_LT(glm::length(car->transform().position() - stopped), 0.02f);
}

TEST_F(WheelsTest, SteeredFrontWheelsTurnTheCar) {
  Drive(500.0f, 0.0f);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 15.0f;
  Seconds(3.0);
  EXPECT_GT(car->transform().position().x, 1.0f);
  EXPECT_GT(car->transform().forward().x, 0.2f);
}

TEST_F(WheelsTest, WheelOffTheGroundSpinsUnderItsOwnTorque) {
  car->transform().SetPosition({0.0f, 20.0f, -40.0f});
  // Kinematic, the body is not pulled down by gravity, so the wheels stay clear of the floor
  // throughout.
  body->isKinematic = true;
  wheels[3]->motorTorque = 10.0f;
  Seconds(0.5);
  EXPECT_FALSE(wheels[3]->isGrounded());
  EXPECT_GT(wheels[3]->rpm(), 10.0f);
  wheels[3]->motorTorque = 0.0f;
  wheels[3]->brakeTorque = 100.0f;
  Seconds(0.5);
  // Exactly zero: the brake has to hold the wheel at rest, not push it past zero into reverse.
  EXPECT_EQ(wheels[3]->rpm(), 0.0f);
}

}  // namespace
}  // namespace platform::test
