/*
 * Converts pointer positions into the values of up to two virtual axes. PointerDown records the
 * centre, Drag measures from it, and PointerUp or disabling the component brings the stick back to
 * rest; Drag and PointerUp do nothing unless a PointerDown came first. These paths end in Feed,
 * which keeps deflection and the axes in use in step.
 */
#include "platform/packages/OnScreenJoystick.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace platform {

void OnScreenJoystick::Register(Registry& registry) {
  registry.Enum<JoystickAxes>("JoystickAxes", {{"Both", JoystickAxes::Both},
                                               {"OnlyHorizontal", JoystickAxes::OnlyHorizontal},
                                               {"OnlyVertical", JoystickAxes::OnlyVertical}});
  registry.Component<OnScreenJoystick>("OnScreenJoystick")
      .Field("horizontalAxisName", &OnScreenJoystick::horizontalAxisName)
      .Field("verticalAxisName", &OnScreenJoystick::verticalAxisName)
      .Field("axesToUse", &OnScreenJoystick::axesToUse)
      .Field("movementRange", &OnScreenJoystick::movementRange)
      .Field("deflection", &OnScreenJoystick::deflection)
      .Field("pressPosition", &OnScreenJoystick::pressPosition)
      .Field("isHeld", &OnScreenJoystick::isHeld)
      .Method("PointerDown", &OnScreenJoystick::PointerDown)
      .Method("Drag", &OnScreenJoystick::Drag)
      .Method("PointerUp", &OnScreenJoystick::PointerUp)
      .Method("SetAxesToUse", &OnScreenJoystick::SetAxesToUse);
}

void OnScreenJoystick::PointerDown(glm::vec3 screenPosition) {
  isHeld = true;
  pressPosition = screenPosition;
  Feed(glm::vec2(0.0f));
}

void OnScreenJoystick::Drag(glm::vec3 screenPosition) {
  if (!isHeld) return;
  // Only the axes in use count, so that a sideways drag does not shorten a vertical-only stick.
  const glm::vec2 offset(UsesHorizontal() ? screenPosition.x - pressPosition.x : 0.0f,
                         UsesVertical() ? screenPosition.y - pressPosition.y : 0.0f);
  // With a range of 100, a drag 60 right and 80 up gives (0.6, 0.8). A range of zero or less gives
  // no deflection instead of a division by zero.
  const glm::vec2 value = movementRange > 0.0f ? offset / movementRange : glm::vec2(0.0f);
  const float length = glm::length(value);
  // Scaling by the length keeps the direction: (2, 0) becomes (1, 0).
  Feed(length > 1.0f ? value / length : value);
}

void OnScreenJoystick::PointerUp() {
  if (!isHeld) return;
  isHeld = false;
  Feed(glm::vec2(0.0f));
}

void OnScreenJoystick::SetAxesToUse(JoystickAxes axes) {
  Input& input = Engine::Instance().input();
  axesToUse = axes;
  // Feed skips an axis that is not in use, so a dropped one would keep its last value unless
  // zeroed here. This has to come before Feed, which clears the old deflection tested here; an
  // axis this stick was not deflecting is left to its other sources.
  if (!UsesHorizontal() && deflection.x != 0.0f) input.SetAxis(horizontalAxisName, 0.0f);
  if (!UsesVertical() && deflection.y != 0.0f) input.SetAxis(verticalAxisName, 0.0f);
  Feed(glm::vec2(deflection));
}

void OnScreenJoystick::Feed(glm::vec2 value) {
  Input& input = Engine::Instance().input();
  deflection = {UsesHorizontal() ? value.x : 0.0f, UsesVertical() ? value.y : 0.0f, 0.0f};
  if (UsesHorizontal()) input.SetAxis(horizontalAxisName, deflection.x);
  if (UsesVertical()) input.SetAxis(verticalAxisName, deflection.y);
}

}  // namespace platform
