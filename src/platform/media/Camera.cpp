/*
 * Finds the main camera and converts between screen pixels and world space. Both conversions share
 * the half-height at unit distance and the aspect ratio, so they must change together. The screen
 * size is static, one value for every camera.
 */
#include "platform/media/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace platform {

glm::vec2 Camera::screenSize_{1920.0f, 1080.0f};

void Camera::Register(Registry& r) {
  r.Component<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane);
}

Camera* Camera::main() {
  Engine* engine = Engine::TryInstance();
  if (!engine) return nullptr;
  for (GameObject* object : engine->FindGameObjectsWithTag(kMainCameraTag))
    for (Camera* camera : object->GetComponents<Camera>())
      if (camera->enabled()) return camera;
  return nullptr;
}

// The one-pixel floor keeps aspect() and the pixel division from dividing by zero.
void Camera::SetScreenSize(glm::vec2 pixels) noexcept { screenSize_ = glm::max(pixels, glm::vec2(1.0f)); }

// A 60 degree view gives tan(30°), about 0.577.
float Camera::HalfHeightAtUnitDistance() const { return std::tan(fieldOfView * 0.5f * mathf::kDeg2Rad); }

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  // From pixels to -1..1 across the screen, then to a direction in the camera's own space.
  const glm::vec2 centred = screenPoint / screenSize_ * 2.0f - 1.0f;
  const float halfHeight = HalfHeightAtUnitDistance();
  const glm::vec3 local{centred.x * halfHeight * aspect(), centred.y * halfHeight, 1.0f};
  const glm::quat rotation = transform().rotation();
  // The origin scales the direction before normalizing, so its depth is exactly nearClipPlane even
  // away from the centre.
  return {position() + rotation * (local * nearClipPlane), glm::normalize(rotation * local)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
  const glm::vec3 local = glm::inverse(transform().rotation()) * (worldPoint - position());
  const float halfHeight = HalfHeightAtUnitDistance();
  // A point in the camera's own plane lands far off the screen rather than dividing by zero.
  const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
  const glm::vec2 centred{local.x / (depth * halfHeight * aspect()), local.y / (depth * halfHeight)};
  const glm::vec2 pixels = (centred + 1.0f) * 0.5f * screenSize_;
  // Behind the camera the pixels come out mirrored through the screen's centre, so callers need
  // the sign of z to tell.
  return {pixels, local.z};
}

}  // namespace platform
