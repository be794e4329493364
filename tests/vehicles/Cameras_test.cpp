#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "vehicles/GaradgeCam.h"
#include "vehicles/VellVehicleCamera.h"

namespace Prowler::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kTolerance = 1e-3f;

glm::vec3 Horizontal(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Unit direction of travel for a heading in degrees (0 is +z, 90 is +x).
glm::vec3 Heading(float degrees) {
  return {std::sin(degrees * platform::mathf::kDeg2Rad), 0.0f, std::cos(degrees * platform::mathf::kDeg2Rad)};
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = kTolerance) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
      << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

// An engine with a car to frame and a camera rig carrying camera component T, hidden until Show().
template <class T>
struct CameraScene {
  platform::Engine engine;
  platform::GameObject& car = engine.CreateObject("Car");
  platform::GameObject& rig = engine.CreateObject("Rig");
  T& camera = AddHidden();

  T& AddHidden() {
    rig.SetActive(false);
    return rig.AddComponent<T>();
  }

  void Show() {
    camera.target = &car;
    rig.SetActive(true);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }

  // Moves the car by velocity (m/s) each frame before stepping it.
  void Drive(glm::vec3 velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
      car.transform().SetPosition(car.transform().position() + velocity * static_cast<float>(kFrame));
      Step();
    }
  }

  // One press and release of a key: a frame with it down, then one with it up.
  void Press(const std::string& key) {
    engine.input().SetKey(key, true);
    engine.input().SetKey(key, false);
    Step(2);
  }

  [[nodiscard]] platform::Transform& view() const { return rig.transform(); }

  // The camera faces the point.
  void ExpectLooksAt(glm::vec3 point) const {
    ExpectNear(view().forward(), glm::normalize(point - view().position()));
  }
};

using ChaseScene = CameraScene<VellVehicleCamera>;
using GarageScene = CameraScene<GaradgeCam>;

struct FollowCase {
  const char* name;
  float travelHeading;  // degrees, the car's heading and direction of travel
};

// Driving steadily, the chase camera ends `distance` behind the car's travel and `height` above
// it, looking at the car raised by height x viewHeightRatio. It turns from its own yaw (0) toward
// the travel by rotationDamping x dt of the shorter way round each frame.
TEST(ChaseCameraTest, SmoothFollowSettlesBehindAndAboveAMovingCarLookingAtTheRaisedPoint) {
  const FollowCase cases[] = {{"ahead", 0.0f}, {"to the right", 90.0f}, {"back left", 225.0f}, {"left", 300.0f}};
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChaseScene scene;
    scene.car.transform().SetEulerAngles({0.0f, c.travelHeading, 0.0f});
    scene.Show();
    const CameraSmoothFollowSettings& settings = scene.camera.smoothFollowSettings;
    scene.Drive(Heading(c.travelHeading) * 12.0f, 1);
    const float firstTurn = platform::mathf::DeltaAngle(0.0f, c.travelHeading) * settings.rotationDamping *
                            static_cast<float>(kFrame);
    EXPECT_NEAR(platform::mathf::DeltaAngle(0.0f, scene.view().eulerAngles().y), firstTurn, kTolerance);
    scene.Drive(Heading(c.travelHeading) * 12.0f, 600);

    const glm::vec3 car = scene.car.transform().position();
    ExpectNear(scene.view().position(),
               car - Heading(c.travelHeading) * settings.distance + glm::vec3(0.0f, settings.height, 0.0f));
    scene.ExpectLooksAt(car + glm::vec3(0.0f, settings.height * settings.viewHeightRatio, 0.0f));
  }
}

// The camera's height eases toward the car's: after one frame it has moved heightDamping x dt of
// the way, not all of it.
TEST(ChaseCameraTest, SmoothFollowEasesTheHeight) {
  ChaseScene scene;
  scene.Show();
  scene.Step();
  const float wanted = scene.camera.smoothFollowSettings.height;
  const float rate = scene.camera.smoothFollowSettings.heightDamping * static_cast<float>(kFrame);
  EXPECT_NEAR(scene.view().position().y, wanted * rate, 1e-4f);
  scene.Step(900);
  EXPECT_NEAR(scene.view().position().y, wanted, kTolerance);
}

struct StopCase {
  const char* name;
  glm::vec3 afterwards;  // m/s, the car's motion once it has stopped driving to +x
};

// Slow or no travel (1 m/s or less) leaves the smoothed yaw where the last real travel put it,
// whatever the car's heading: the camera stays behind the car as it was driving.
TEST(ChaseCameraTest, AStillOrCreepingCarKeepsTheLastTravelYaw) {
  const StopCase cases[] = {{"still", {0.0f, 0.0f, 0.0f}}, {"creeping ahead", {0.0f, 0.0f, 0.8f}}};
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChaseScene scene;
    scene.Show();
    scene.Drive({15.0f, 0.0f, 0.0f}, 300);
    scene.car.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    scene.Drive(c.afterwards, 600);

    const float distance = scene.camera.smoothFollowSettings.distance;
    ExpectNear(Horizontal(scene.view().position()),
               Horizontal(scene.car.transform().position()) - glm::vec3(distance, 0.0f, 0.0f));
    EXPECT_NEAR(platform::mathf::DeltaAngle(scene.view().eulerAngles().y, 90.0f), 0.0f, 0.01f);
  }
}

struct SlideCase {
  const char* name;
  bool followVelocity;
  glm::vec3 behind;  // unit direction from the car to the camera, horizontal
};

// A car heading +z while sliding toward +x: following the travel the camera ends on -x, following
// the heading it ends on -z.
TEST(ChaseCameraTest, FollowVelocityChoosesBetweenTravelAndHeading) {
  const SlideCase cases[] = {{"travel", true, {-1.0f, 0.0f, 0.0f}}, {"heading", false, {0.0f, 0.0f, -1.0f}}};
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChaseScene scene;
    scene.camera.smoothFollowSettings.followVelocity = c.followVelocity;
    scene.Show();
    scene.Drive({10.0f, 0.0f, 0.0f}, 600);

    const float distance = scene.camera.smoothFollowSettings.distance;
    ExpectNear(Horizontal(scene.view().position()), Horizontal(scene.car.transform().position()) + c.behind * distance);
  }
}

struct ResetCase {
  const char* name;
  bool reset;
  float smoothedYaw;  // degrees after one frame
};

// Shown before it had a target, the follow state holds the origin; a car far off along +x then
// reads as a fast run toward +x, unless ResetCamera starts the state afresh from the car.
TEST(ChaseCameraTest, ResetCameraStartsTheFollowFromTheCar) {
  const ResetCase cases[] = {{"without reset", false, 90.0f}, {"with reset", true, 0.0f}};
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChaseScene scene;
    scene.rig.SetActive(true);
    scene.car.transform().SetPosition({500.0f, 0.0f, 0.0f});
    scene.camera.target = &scene.car;
    if (c.reset) scene.camera.ResetCamera();
    scene.Step();
    EXPECT_NEAR(platform::mathf::DeltaAngle(c.smoothedYaw, scene.camera.rigState().smoothedYaw()), 0.0f, kTolerance);
  }
}

// The orbit starts from the camera's present yaw and pitch (a pitch above the horizon reads back
// as 350 degrees and is still -10) at the wanted distance.
TEST(ChaseCameraTest, OrbitStartsFromThePlacementTheCameraIsShownWith) {
  ChaseScene scene;
  scene.car.transform().SetPosition({3.0f, 1.0f, -2.0f});
  scene.camera.mode = VellVehicleCamera::Mode::MouseOrbit;
  scene.camera.orbitSettings.distance = 20.0f;
  const glm::quat shownWith = platform::EulerToQuat({-10.0f, 30.0f, 0.0f});
  scene.view().SetRotation(shownWith);
  scene.Show();
  scene.Step();

  EXPECT_NEAR(scene.camera.rigState().orbitPitch(), -10.0f, kTolerance);
  EXPECT_NEAR(scene.camera.rigState().orbitYaw(), 30.0f, kTolerance);
  ExpectNear(scene.view().position(), scene.car.transform().position() + shownWith * glm::vec3(0.0f, 0.0f, -20.0f));
}

struct OrbitCase {
  const char* name;
  float mouseX;    // the inputs, held for a second
  float mouseY;
  float scroll;
  float pitch;     // degrees where the orbit ends
  float distance;  // m where the orbit ends
};

// Held input turns the orbit by the speeds per frame; the pitch stops at -20 and 80 and the zoom at
// 5 and 50, the clamped distance being written back into the settings. Released, the camera
// settles on the orbit: rotation (pitch, yaw, 0) at that distance from the car.
TEST(ChaseCameraTest, MouseOrbitTurnsAndZoomsWithinItsLimits) {
  const OrbitCase cases[] = {
      {"up and out past the limits", 0.5f, -4.0f, -1.0f, 80.0f, 50.0f},
      {"down and in past the limits", -0.2f, 4.0f, 1.0f, -20.0f, 5.0f},
      {"a little", 0.0f, -0.1f, -0.05f, 15.0f, 40.0f},
  };
  for (const OrbitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChaseScene scene;
    scene.car.transform().SetPosition({-4.0f, 0.5f, 7.0f});
    scene.camera.mode = VellVehicleCamera::Mode::MouseOrbit;
    scene.Show();
    platform::Input& input = scene.engine.input();
    input.SetAxis(platform::Input::kMouseXAxis, c.mouseX);
    input.SetAxis(platform::Input::kMouseYAxis, c.mouseY);
    input.SetAxis(platform::Input::kScrollWheelAxis, c.scroll);
    const glm::quat start = scene.view().rotation();
    scene.Step();
    // The rotation moves orbitDamping x dt of the way from where it was toward the first frame's orbit.
    const glm::quat first =
        platform::EulerToQuat({scene.camera.rigState().orbitPitch(), scene.camera.rigState().orbitYaw(), 0.0f});
    const float arc = platform::Angle(start, first);
    const float share = scene.camera.orbitSettings.orbitDamping * static_cast<float>(kFrame);
    EXPECT_NEAR(platform::Angle(start, scene.view().rotation()), arc * share, kTolerance);
    EXPECT_NEAR(platform::Angle(scene.view().rotation(), first), arc * (1.0f - share), kTolerance);
    scene.Step(59);
    input.ResetAxes();
    scene.Step(900);

    const float yaw = 60.0f * c.mouseX * scene.camera.orbitSettings.horizontalSpeed;
    EXPECT_NEAR(scene.camera.orbitSettings.distance, c.distance, kTolerance);
    EXPECT_NEAR(scene.camera.rigState().orbitPitch(), c.pitch, kTolerance);
    EXPECT_NEAR(scene.camera.rigState().orbitYaw(), yaw, kTolerance);
    const glm::quat orbit = platform::EulerToQuat({c.pitch, yaw, 0.0f});
    EXPECT_LT(platform::Angle(scene.view().rotation(), orbit), 0.01f);
    ExpectNear(scene.view().position(), scene.car.transform().position() + orbit * glm::vec3(0.0f, 0.0f, -c.distance),
               0.01f);
  }
}

struct FixedCase {
  const char* name;
  bool withFixedPoint;
};

// Fixed mode takes the fixed placement's position and rotation, or the target's without one.
TEST(ChaseCameraTest, FixedModeTakesTheFixedPlacementOrTheTarget) {
  const FixedCase cases[] = {{"fixed point", true}, {"target", false}};
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChaseScene scene;
    scene.car.transform().SetPositionAndRotation({5.0f, 0.0f, 5.0f}, platform::EulerToQuat({0.0f, 45.0f, 0.0f}));
    platform::GameObject& seat = scene.engine.CreateObject("Seat");
    seat.transform().SetPositionAndRotation({1.0f, 2.0f, 3.0f}, platform::EulerToQuat({10.0f, 200.0f, 0.0f}));
    if (c.withFixedPoint) scene.camera.targetFixedPosition = &seat;
    scene.camera.mode = VellVehicleCamera::Mode::Fixed;
    scene.Show();
    scene.Step();

    const platform::Transform& expected = c.withFixedPoint ? seat.transform() : scene.car.transform();
    ExpectNear(scene.view().position(), expected.position());
    EXPECT_LT(platform::Angle(scene.view().rotation(), expected.rotation()), 0.01f);
  }
}

struct PressCase {
  const char* key;
  VellVehicleCamera::Mode mode;  // after the press
};

// The change-camera key steps Fixed -> SmoothFollow -> MouseOrbit -> Fixed; other keys do nothing.
TEST(ChaseCameraTest, ChangeCameraKeyCyclesTheModes) {
  using Mode = VellVehicleCamera::Mode;
  const PressCase presses[] = {
      {"V", Mode::SmoothFollow}, {"C", Mode::MouseOrbit}, {"C", Mode::Fixed}, {"C", Mode::SmoothFollow}};
  ChaseScene scene;
  scene.Show();
  for (const PressCase& press : presses) {
    scene.Press(press.key);
    EXPECT_EQ(scene.camera.mode, press.mode);
  }
}

// A garage with the car stand, the wheel and roof-light placements, and a second car.
struct GarageStand : GarageScene {
  platform::GameObject& tyre = engine.CreateObject("TyrePoint");
  platform::GameObject& light = engine.CreateObject("LightPoint");
  platform::GameObject& other = engine.CreateObject("OtherCar");

  GarageStand() {
    tyre.transform().SetPosition({2.0f, 0.3f, 1.5f});
    light.transform().SetPosition({0.0f, 1.6f, -0.5f});
    other.transform().SetPosition({40.0f, 0.0f, 0.0f});
    camera.TyrePoint = &tyre;
    camera.LightPoint = &light;
  }
};

// Whatever target the garage writes after the camera is shown, the orbit circles the stand.
TEST(GarageCameraTest, OrbitCirclesTheTargetHeldWhenShown) {
  GarageStand scene;
  scene.Show();
  scene.camera.target = &scene.other;
  scene.engine.input().SetAxis("Horizontal", 1.0f);
  scene.engine.input().SetAxis("Vertical", -1.0f);
  scene.Step(60);
  scene.engine.input().ResetAxes();
  scene.Step(900);

  EXPECT_EQ(scene.camera.target.Get(), &scene.car);
  EXPECT_GT(scene.camera.rigState().orbitYaw(), 10.0f);
  EXPECT_GT(scene.camera.rigState().orbitPitch(), 5.0f);
  EXPECT_NEAR(glm::distance(scene.view().position(), scene.car.transform().position()),
              scene.camera.orbitSettings.distance, 0.01f);
}

struct GaragePress {
  GaradgeCam::Mode mode;  // after the press
  const char* target;     // the camera's target after it
  bool follows;           // true: a smooth follow of the target; false: the orbit of the stand
};

// From the orbit the change-camera key jumps to the wheel view at once, then steps through the
// roof lights, a follow of the present target and back to the orbit of the stand.
TEST(GarageCameraTest, ChangeCameraKeyStepsThroughTheViews) {
  using Mode = GaradgeCam::Mode;
  const GaragePress presses[] = {{Mode::FixedAtTyre, "TyrePoint", true},
                                 {Mode::FixedAtLight, "LightPoint", true},
                                 {Mode::SmoothFollow, "LightPoint", true},
                                 {Mode::MouseOrbit, "Car", false}};
  GarageStand scene;
  scene.Show();
  scene.Step();
  const CameraSmoothFollowSettings& follow = scene.camera.smoothFollowSettings;
  for (const GaragePress& press : presses) {
    SCOPED_TRACE(press.target);
    scene.engine.input().SetKey("C", true);
    scene.engine.input().SetKey("C", false);
    scene.Step();  // the frame the key goes down
    EXPECT_EQ(scene.camera.mode, press.mode);
    ASSERT_TRUE(scene.camera.target);
    EXPECT_EQ(scene.camera.target->name(), press.target);

    const glm::vec3 target = scene.camera.target->transform().position();
    if (press.follows) {
      EXPECT_NEAR(glm::distance(Horizontal(scene.view().position()), Horizontal(target)), follow.distance, kTolerance);
      scene.ExpectLooksAt(target + glm::vec3(0.0f, follow.height * follow.viewHeightRatio, 0.0f));
    } else {
      EXPECT_NEAR(glm::distance(scene.view().position(), target), scene.camera.orbitSettings.distance, kTolerance);
    }
    scene.Step();  // the key goes up
  }
}

}  // namespace
}  // namespace Prowler::test
