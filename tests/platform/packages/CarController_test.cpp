/*
 * Drives a police car on four wheel colliders through a physics engine and checks how the
 * controller turns input into motor torque, brake and steering. The fixture builds road, car and
 * wheels and lets them settle, so each test starts from a car at rest. Tests then set input, step
 * frames, and read either the controller's and wheels' values or the motion of the body.
 */
#include "platform/packages/CarController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PackageTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace platform::test {
namespace {

// Turns m/s into km/h, the unit of topSpeed and reverseSpeed in these tests.
constexpr float kKmh = 3.6f;

// A 2 km straight road with its top at y = 0 and a police car standing on it at the origin,
// facing +z: a 1200 kg body 1.8 m × 0.6 m × 4.2 m, its wheels 0.35 m in radius at the corners.
struct CarFixture : ::testing::Test {
  // Members are initialised in the order declared: the car needs the engine, and body and
  // controller need the car, so keep this order.
  Engine engine;
  GameObject& car = CreateAt(engine, "PoliceCar", {0.0f, 0.9f, 0.0f});
  RigidBody& body = car.AddComponent<RigidBody>();
  CarController& controller = car.AddComponent<CarController>();
  Input& input = engine.input();

  CarFixture() {
    // Centred at z = 900 and 2000 m long, the road runs from z = -100 to 1900, which leaves room
    // behind the car for the reversing test.
    GameObject& road = CreateAt(engine, "Road", {0.0f, -0.5f, 900.0f});
    road.AddComponent<BoxCollider>().size = {40.0f, 1.0f, 2000.0f};
    body.mass = 1200.0f;
    car.AddComponent<BoxCollider>().size = {1.8f, 0.6f, 4.2f};
    controller.frontLeftWheel = &AddWheel("FL", {-0.8f, -0.2f, 1.4f});
    controller.frontRightWheel = &AddWheel("FR", {0.8f, -0.2f, 1.4f});
    controller.rearLeftWheel = &AddWheel("RL", {-0.8f, -0.2f, -1.4f});
    controller.rearRightWheel = &AddWheel("RR", {0.8f, -0.2f, -1.4f});
    controller.topSpeed = 60.0f;
    controller.acceleration = 3000.0f;
    controller.brakeForce = 6000.0f;
    StepFrames(engine, 60);  // settle on the suspension
  }

  WheelCollider& AddWheel(const char* name, glm::vec3 mount) {
    GameObject& wheel = car.CreateChild(name);
    wheel.transform().SetLocalPosition(mount);
    auto& collider = wheel.AddComponent<WheelCollider>();
    collider.radius = 0.35f;
    collider.suspensionDistance = 0.3f;
    return collider;
  }

  // Speed along the car's own forward direction: negative when it rolls backwards, and without any
  // sideways sliding.
  [[nodiscard]] float SpeedKmh() const { return glm::dot(body.velocity(), car.transform().forward()) * kKmh; }
};

TEST_F(CarFixture, AcceleratesToItsTopSpeedAndStopsUnderTheBrake) {
  ASSERT_NEAR(SpeedKmh(), 0.0f, 0.5f);
  input.SetAxis("Vertical", 1.0f);
  const int frames = StepUntil(engine, [&] { return SpeedKmh() >= 59.0f; }, 60 * 30);
  ASSERT_GE(frames, 0) << "never reached its top speed; at " << SpeedKmh() << " km/h";
  float fastest = 0.0f;
  // StepUntil returns as soon as 59 km/h is reached, so five more seconds at full throttle are
  // watched for overshoot beyond the top speed of 60.
  for (int i = 0; i < 60 * 5; ++i) {
    engine.Step(kFrame);
    fastest = std::max(fastest, SpeedKmh());
  }
  EXPECT_LT(fastest, 62.0f);
  EXPECT_GT(SpeedKmh(), 57.0f);
  EXPECT_EQ(controller.frontLeftWheel->steerAngle, 0.0f);  // no steer asked, none given
  EXPECT_EQ(controller.rearLeftWheel->motorTorque, controller.rearRightWheel->motorTorque);

  input.SetAxis("Vertical", -1.0f);
  const int braking = StepUntil(engine, [&] { return SpeedKmh() < 1.0f; }, 60 * 20);
  ASSERT_GE(braking, 0) << "never stopped; at " << SpeedKmh() << " km/h";
  EXPECT_GT(controller.brake, 0.99f);
  // The axis is released once the car has nearly stopped, because holding it at -1 from a
  // standstill would drive the car backwards.
  input.SetAxis("Vertical", 0.0f);
  StepFrames(engine, 60);
  EXPECT_NEAR(SpeedKmh(), 0.0f, 1.0f);
}

TEST_F(CarFixture, SteersWithTheButtonsSchemeAndIgnoresTheSteeringAxisThen) {
  controller.controls = VehicleControls::Buttons;
  input.SetAxis("Vertical", 1.0f);
  input.SetAxis("Horizontal", -1.0f);  // not read under the buttons scheme
  StepFrames(engine, 60 * 2);
  // An axis of -1 would pull the car toward -x if it were read. It stays set while the Right
  // button is held below, and the steer must still reach a full 1.
  EXPECT_NEAR(car.transform().position().x, 0.0f, 0.2f);
  input.SetButton("Right", true);
  StepFrames(engine, 60);
  EXPECT_FLOAT_EQ(controller.steer, 1.0f);
  EXPECT_GT(car.transform().position().x, 0.5f);  // turned right, toward +x
}

TEST_F(CarFixture, TiltSteersByTheSidewaysTilt) {
  controller.controls = VehicleControls::Tilt;
  controller.tiltForFullLock = 0.5f;
  input.SetTilt({-0.25f, -1.0f, 0.0f});
  StepFrames(engine, 2);
  // Sideways tilt divided by tiltForFullLock gives the steer: -0.25 / 0.5 = -0.5. The wheel angle
  // of -15 degrees then corresponds to 30 degrees at full lock.
  EXPECT_FLOAT_EQ(controller.steer, -0.5f);
  EXPECT_FLOAT_EQ(controller.frontLeftWheel->steerAngle, -15.0f);
}

TEST_F(CarFixture, AParkedCarDoesNotDriveAndBrakingAtAStandstillBacksUp) {
  // A kinematic body counts as parked: even at full throttle the wheel gets no motor torque and
  // the full brake force.
  body.isKinematic = true;
  input.SetAxis("Vertical", 1.0f);
  StepFrames(engine, 60);
  EXPECT_EQ(controller.rearLeftWheel->motorTorque, 0.0f);
  EXPECT_EQ(controller.rearLeftWheel->brakeTorque, controller.brakeForce);

  body.isKinematic = false;
  input.SetAxis("Vertical", -1.0f);
  StepFrames(engine, 60 * 5);
  EXPECT_LT(SpeedKmh(), -10.0f);
  // reverseSpeed is a limit in km/h given as a positive number, hence the minus sign; 2 km/h of
  // overshoot is allowed.
  EXPECT_GT(SpeedKmh(), -controller.reverseSpeed - 2.0f);
  EXPECT_LT(car.transform().position().z, -3.0f);
}

}  // namespace
}  // namespace platform::test
