#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// Which virtual axes a joystick feeds.
enum class JoystickAxes { Both, OnlyHorizontal, OnlyVertical };

// An on-screen stick feeding two virtual axes of the engine's input ("Horizontal" and "Vertical"
// unless renamed; "Mouse X" and "Mouse Y" make it a look pad). The stick centres where the pointer
// goes down; dragging it movementRange pixels away deflects an axis fully (-1 .. 1, clamped to the
// unit disc), and letting go returns both to 0. An axis the stick is restricted away from is not
// fed at all, so other sources (keyboard, console) still drive it. Hiding or disabling the stick
// lets it go.
class OnScreenJoystick final : public Component {
 public:
  static void Register(Registry& registry);

  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  JoystickAxes axesToUse = JoystickAxes::Both;
  float movementRange = 100.0f;  // pixels of drag for a full deflection

  glm::vec3 deflection{0.0f};    // x and y in -1 .. 1 as fed; z is 0
  glm::vec3 pressPosition{0.0f};  // where the pointer went down, screen pixels
  bool isHeld = false;

  // Pointer events, in screen pixels from the bottom-left corner (z ignored).
  void PointerDown(glm::vec3 screenPosition);
  void Drag(glm::vec3 screenPosition);
  void PointerUp();
  // Restricts the stick to some axes at once; an axis it leaves is set to 0.
  void SetAxesToUse(JoystickAxes axes);

  void OnDisable() override { PointerUp(); }

 private:
  [[nodiscard]] bool UsesHorizontal() const noexcept { return axesToUse != JoystickAxes::OnlyVertical; }
  [[nodiscard]] bool UsesVertical() const noexcept { return axesToUse != JoystickAxes::OnlyHorizontal; }
  void Feed(glm::vec2 value);
};

}  // namespace platform
