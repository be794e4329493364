#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ray.h"

namespace platform {

class Registry;

// A perspective camera looking along its object's forward direction (+Z), up along its up (+Y).
// Screen points are in pixels from the bottom-left corner of the screen. Without a window the
// screen has a fixed size (1920 x 1080 unless set).
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  static void Register(Registry& registry);

  float fieldOfView = 60.0f;     // vertical, degrees
  float nearClipPlane = 0.3f;    // metres
  float farClipPlane = 1000.0f;  // metres

  // The first enabled camera, in scene order, on a shown object tagged "MainCamera"; null when
  // there is none.
  [[nodiscard]] static Camera* main();

  [[nodiscard]] static glm::vec2 screenSize() noexcept { return screenSize_; }
  // The window sets it to its own size; tests may too. Sizes below one pixel become one.
  static void SetScreenSize(glm::vec2 pixels) noexcept;

  [[nodiscard]] float aspect() const noexcept { return screenSize_.x / screenSize_.y; }
  [[nodiscard]] glm::vec3 position() const { return transform().position(); }
  [[nodiscard]] glm::vec3 forward() const { return transform().forward(); }
  [[nodiscard]] glm::vec3 up() const { return transform().up(); }

  // The ray from the near plane through a screen point; the screen's centre gives forward.
  [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  // Pixels from the bottom-left corner, and the distance in front of the camera along forward
  // (negative behind it).
  [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;

 private:
  [[nodiscard]] float HalfHeightAtUnitDistance() const;

  static glm::vec2 screenSize_;
};

}  // namespace platform
