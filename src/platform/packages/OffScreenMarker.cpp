/*
 * Points an indicator at an object that may be outside the view. LateUpdate projects the object
 * through the main camera, Locate turns the result into a screen position and angle, and
 * ShowIndicator switches the arrow object to match.
 */
#include "platform/packages/OffScreenMarker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/media/Camera.h"

namespace platform {

void OffScreenMarker::Register(Registry& registry) {
  registry.Component<OffScreenMarker>("OffScreenMarker")
      .Field("indicator", &OffScreenMarker::indicator)
      .Field("edgeMargin", &OffScreenMarker::edgeMargin)
      .Field("showOnScreen", &OffScreenMarker::showOnScreen)
      .Field("screenPosition", &OffScreenMarker::screenPosition)
      .Field("indicatorAngle", &OffScreenMarker::indicatorAngle)
      .Field("onScreen", &OffScreenMarker::onScreen)
      .Field("shown", &OffScreenMarker::shown);
}

void OffScreenMarker::LateUpdate() {
  const Camera* camera = Camera::main();
  if (!camera) {
    onScreen = false;
    ShowIndicator(false);
    return;
  }
  Locate(camera->WorldToScreenPoint(transform().position()), Camera::screenSize());
  // Must follow Locate, which sets onScreen.
  ShowIndicator(!onScreen || showOnScreen);
  if (GameObject* arrow = indicator.Get()) {
    arrow->transform().SetLocalPosition(screenPosition);
    arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, indicatorAngle});
  }
}

void OffScreenMarker::Locate(glm::vec3 projected, glm::vec2 screen) {
  const bool inFront = projected.z > 0.0f;
  onScreen = inFront && projected.x >= 0.0f && projected.x <= screen.x && projected.y >= 0.0f &&
             projected.y <= screen.y;
  if (onScreen) {
    screenPosition = {projected.x, projected.y, 0.0f};
    indicatorAngle = 0.0f;
    return;
  }
  const glm::vec2 middle = screen * 0.5f;
  // Behind the camera the projection comes out mirrored through the screen's centre.
  glm::vec2 direction = (glm::vec2(projected) - middle) * (inFront ? 1.0f : -1.0f);
  // A point directly behind the camera gives no usable direction, so the arrow goes to the bottom
  // edge. This also keeps both components from being 0 below.
  if (glm::dot(direction, direction) < 1e-6f) direction = {0.0f, -1.0f};
  const glm::vec2 half = glm::max(middle - glm::vec2(edgeMargin), glm::vec2(0.0f));
  // How far the direction can be stretched before it meets a side; infinity lets a zero component
  // set no limit.
  const float toSide = std::abs(direction.x) > 0.0f ? half.x / std::abs(direction.x) : mathf::kInfinity;
  const float toTop = std::abs(direction.y) > 0.0f ? half.y / std::abs(direction.y) : mathf::kInfinity;
  // The smaller factor hits the border first. On a 1920 by 1080 screen with margin 40, a point at
  // (2880, 540) has direction (1920, 0), and the arrow lands at (1880, 540).
  const glm::vec2 edge = middle + direction * std::min(toSide, toTop);
  screenPosition = {edge, 0.0f};
  // Zero points up and angles grow counter-clockwise, so that same arrow gets -90, pointing right.
  indicatorAngle = std::atan2(-direction.x, direction.y) * mathf::kRad2Deg;
}

void OffScreenMarker::OnDisable() { ShowIndicator(false); }

void OffScreenMarker::ShowIndicator(bool show) {
  shown = show;
  // SetActive is called only on a change, not every frame.
  if (GameObject* arrow = indicator.Get(); arrow && arrow->activeSelf() != show) arrow->SetActive(show);
}

}  // namespace platform
