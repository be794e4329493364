#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/ui/Ease.h"
#include "platform/ui/TweenHandle.h"

namespace platform {

class GameObject;

// Tweens: a value driven from where it stands when the tween starts (after its delay) to a target
// over a time, along an easing curve, on the running engine's TweenSystem. Each function returns a
// handle whose setters chain (ease, delay, loops, real time, on-complete). A tween ends silently
// when its object is destroyed; it keeps running while the object is hidden. A tween of 0 seconds
// writes its end value at the next tween step.
namespace Tween {

// World position.
TweenHandle Move(GameObject& target, glm::vec3 to, float seconds);
// Local position.
TweenHandle MoveLocal(GameObject& target, glm::vec3 to, float seconds);
// Local height only; the other two coordinates stay as they are.
TweenHandle MoveLocalY(GameObject& target, float to, float seconds);
// Local scale.
TweenHandle Scale(GameObject& target, glm::vec3 to, float seconds);
// World (Rotate) or local (RotateLocal) Euler angles, degrees, run linearly from the current
// angles as read back (each in [0, 360)) to `eulerTo`: the numbers given choose the way round.
TweenHandle Rotate(GameObject& target, glm::vec3 eulerTo, float seconds);
TweenHandle RotateLocal(GameObject& target, glm::vec3 eulerTo, float seconds);
// Turns by `degrees` about the object's own (local) axis, which must not be zero. Relative: each
// run of a clamp loop turns on from where the last ended, so an endless loop spins steadily.
TweenHandle RotateAround(GameObject& target, glm::vec3 axis, float degrees, float seconds);
// Calls onUpdate with a number running from `from` to `to`; with an owner, the tween ends
// silently once the owner is destroyed and Cancel(owner) stops it.
TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                  std::function<void(float)> onUpdate);
TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onUpdate);

// Stops every tween on target where it stands, without on-complete calls.
void Cancel(GameObject& target);
void CancelAll();
[[nodiscard]] bool IsTweening(const GameObject& target);

}  // namespace Tween

}  // namespace platform
