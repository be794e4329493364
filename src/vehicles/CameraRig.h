#pragma once

#include <string_view>

#include <glm/vec3.hpp>

namespace platform {
class GameObject;
class Registry;
class Transform;
}  // namespace platform

namespace Prowler {

struct CameraOrbitSettings;
struct CameraSmoothFollowSettings;

// Player input of one orbit step, in units of the virtual axes.
struct OrbitInput {
  float horizontal = 0.0f;  // turns the yaw
  float vertical = 0.0f;    // turns the pitch; positive lowers it
  float zoom = 0.0f;        // positive moves the camera in

  // The two named axes of the running engine and its scroll wheel.
  [[nodiscard]] static OrbitInput Read(std::string_view horizontalAxis, std::string_view verticalAxis);
};

// The motion model the player's car cameras share, and the state it keeps between frames: a
// smooth follow that trails behind and above a target, turning toward its direction of travel (or
// its heading), and an orbit that circles a target under player input. Each step moves the camera
// placement it is given; a step without a target changes nothing.
class CameraRig {
 public:
  static void Register(platform::Registry& registry);

  // When the camera is shown: the orbit starts from the camera's present yaw and pitch at the
  // wanted distance, and the follow state starts afresh.
  void Show(const platform::Transform& camera, const CameraOrbitSettings& orbit, const platform::GameObject* target);
  // Starts the follow state afresh from the target's position and heading; nothing without one.
  void ResetFollow(const platform::GameObject* target);

  void SmoothFollow(platform::Transform& camera, const platform::GameObject* target,
                    const CameraSmoothFollowSettings& settings, float deltaSeconds);
  // Moves the orbit by the input; the wanted distance, clamped, is written back into settings.
  void Orbit(platform::Transform& camera, const platform::GameObject* target, CameraOrbitSettings& settings,
             OrbitInput input, float deltaSeconds);

  [[nodiscard]] float smoothedYaw() const noexcept { return smoothedYaw_; }
  [[nodiscard]] float orbitYaw() const noexcept { return orbitYaw_; }
  [[nodiscard]] float orbitPitch() const noexcept { return orbitPitch_; }
  [[nodiscard]] float orbitDistance() const noexcept { return orbitDistance_; }

 private:
  // Travel direction of the target, smoothed; turns the follow once the target moves faster than 1 m/s.
  void TrackTravel(glm::vec3 targetPosition, const CameraSmoothFollowSettings& settings, float deltaSeconds);

  glm::vec3 lastTargetPosition_{0.0f};  // m, world
  glm::vec3 smoothedVelocity_{0.0f};    // m/s, horizontal once the target has moved
  float smoothedYaw_ = 0.0f;            // degrees, the yaw the follow turns toward
  float orbitYaw_ = 0.0f;               // degrees
  float orbitPitch_ = 0.0f;             // degrees, positive looks down
  float orbitDistance_ = 0.0f;          // m, eased toward the wanted distance
};

}  // namespace Prowler
