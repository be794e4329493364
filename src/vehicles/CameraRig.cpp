/*
 * Places a camera around a target in one of two ways: SmoothFollow trails behind it, and Orbit
 * circles it under player input. Show seeds the state of both from the camera's angles, the orbit
 * settings and the target's placement. After that each call advances its own mode's smoothed
 * values by deltaSeconds and writes the camera transform. Without a target, both leave the camera
 * as it is.
 */
#include "vehicles/CameraRig.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "vehicles/CameraOrbitSettings.h"
#include "vehicles/CameraSmoothFollowSettings.h"

namespace Prowler {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr float kStartSpeed = 2.0f;    // m/s along the target's forward when the follow starts afresh
constexpr float kTurningSpeed = 1.0f;  // m/s; slower travel leaves the smoothed yaw as it is

}  // namespace

OrbitInput OrbitInput::Read(std::string_view horizontalAxis, std::string_view verticalAxis) {
  const platform::Input& input = platform::Engine::Instance().input();
  return {input.GetAxis(horizontalAxis), input.GetAxis(verticalAxis), input.GetAxis(platform::Input::kScrollWheelAxis)};
}

void CameraRig::Register(platform::Registry& r) {
  r.Record<CameraRig>("Prowler::CameraRig")
      .Field("lastTargetPosition", &CameraRig::lastTargetPosition_)
      .Field("smoothedVelocity", &CameraRig::smoothedVelocity_)
      .Field("smoothedYaw", &CameraRig::smoothedYaw_)
      .Field("orbitYaw", &CameraRig::orbitYaw_)
      .Field("orbitPitch", &CameraRig::orbitPitch_)
      .Field("orbitDistance", &CameraRig::orbitDistance_);
}

void CameraRig::Show(const platform::Transform& camera, const CameraOrbitSettings& orbit,
                     const platform::GameObject* target) {
  const glm::vec3 euler = camera.eulerAngles();
  orbitDistance_ = orbit.distance;
  orbitYaw_ = euler.y;
  // Brings the angle into the signed range that the pitch limits use: 350 becomes -10, whereas a
  // plain 350 would be clamped to the highest pitch in Orbit.
  orbitPitch_ = platform::mathf::DeltaAngle(0.0f, euler.x);
  ResetFollow(target);
}

void CameraRig::ResetFollow(const platform::GameObject* target) {
  if (!target) return;
  const platform::Transform& placement = target->transform();
  // Starting from the present position keeps the first TrackTravel from reading an old distance as
  // speed.
  lastTargetPosition_ = placement.position();
  smoothedVelocity_ = placement.forward() * kStartSpeed;
  smoothedYaw_ = placement.eulerAngles().y;
}

void CameraRig::TrackTravel(glm::vec3 targetPosition, const CameraSmoothFollowSettings& settings,
                            float deltaSeconds) {
  glm::vec3 velocity = deltaSeconds > 0.0f ? (targetPosition - lastTargetPosition_) / deltaSeconds : glm::vec3(0.0f);
  lastTargetPosition_ = targetPosition;
  // Height changes are dropped, so only travel over the ground turns the camera.
  velocity.y = 0.0f;
  // The position is already stored by now, so slow frames do not add up to one large velocity
  // later.
  if (glm::length(velocity) <= kTurningSpeed) return;
  smoothedVelocity_ = platform::Lerp(smoothedVelocity_, velocity, settings.velocityDamping * deltaSeconds);
  // Yaw is measured from +z toward +x, hence x comes first: travel along +x gives 90 degrees.
  smoothedYaw_ = std::atan2(smoothedVelocity_.x, smoothedVelocity_.z) * platform::mathf::kRad2Deg;
}

void CameraRig::SmoothFollow(platform::Transform& camera, const platform::GameObject* target,
                             const CameraSmoothFollowSettings& settings, float deltaSeconds) {
  if (!target) return;
  const platform::Transform& followed = target->transform();
  const glm::vec3 targetPosition = followed.position();
  TrackTravel(targetPosition, settings, deltaSeconds);
  // The target's own facing replaces the yaw from travel; the tracking above still runs, so its
  // velocity stays current.
  if (!settings.followVelocity) smoothedYaw_ = followed.eulerAngles().y;

  const float yaw =
      platform::mathf::LerpAngle(camera.eulerAngles().y, smoothedYaw_, settings.rotationDamping * deltaSeconds);
  const float height = platform::mathf::Lerp(camera.position().y, targetPosition.y + settings.height,
                                             settings.heightDamping * deltaSeconds);
  // Steps back from the target along the yaw: at yaw 0 and distance 10, the camera stands 10 m
  // toward -z.
  glm::vec3 position = targetPosition - platform::AngleAxis(yaw, kUp) * kForward * settings.distance;
  position.y = height;
  camera.SetPosition(position);
  camera.LookAt(targetPosition + kUp * (settings.height * settings.viewHeightRatio));
}

void CameraRig::Orbit(platform::Transform& camera, const platform::GameObject* target, CameraOrbitSettings& settings,
                      OrbitInput input, float deltaSeconds) {
  if (!target) return;
  orbitYaw_ += input.horizontal * settings.horizontalSpeed;
  // Input is subtracted, so positive vertical input lowers the pitch.
  orbitPitch_ = platform::mathf::Clamp(orbitPitch_ - input.vertical * settings.verticalSpeed,
                                       settings.minVerticalAngle, settings.maxVerticalAngle);
  settings.distance = platform::mathf::Clamp(settings.distance - input.zoom * settings.distanceSpeed,
                                             settings.minDistance, settings.maxDistance);
  orbitDistance_ = platform::mathf::Lerp(orbitDistance_, settings.distance, settings.distanceDamping * deltaSeconds);

  const glm::quat wanted = platform::EulerToQuat({orbitPitch_, orbitYaw_, 0.0f});
  const glm::quat rotation = platform::Slerp(camera.rotation(), wanted, deltaSeconds * settings.orbitDamping);
  // The offset uses the smoothed rotation, not the wanted one, so the camera still faces the
  // target while it catches up.
  camera.SetPositionAndRotation(target->transform().position() + rotation * glm::vec3(0.0f, 0.0f, -orbitDistance_),
                                rotation);
}

}  // namespace Prowler
