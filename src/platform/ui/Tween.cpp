/*
 * Builds tweens and hands them to the engine's TweenSystem. Each builder packs a begin step and an
 * apply step into a TweenState, adds it and returns the handle. For property tweens and
 * RotateAround, begin records the starting value that apply later works from, so begin has to run
 * first. The cancel and query functions forward to the same system.
 */
#include "platform/ui/Tween.h"

#include <cassert>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/ui/TweenState.h"
#include "platform/ui/TweenSystem.h"

namespace platform::Tween {

namespace {

// Needs an engine that runs a TweenSystem; every public function here goes through this lookup.
TweenSystem& System() {
  auto* system = Engine::Instance().GetSystem<TweenSystem>();
  assert(system && "the engine runs no TweenSystem");
  return *system;
}

// Exact at both ends, so a finished tween leaves exactly its target value.
template <class V>
V Interpolate(V from, V to, float eased) {
  // The plain formula can miss the target through rounding: from 1e8 to 1, the float difference is
  // -1e8 and the sum 0. An eased value above 1 overshoots on purpose: 0 to 10 at 1.1 gives 11.
  return eased == 1.0f ? to : from + (to - from) * eased;
}

// A tween of one transform property: `get` reads it when the tween starts, `set` writes it.
template <class V, class Get, class Set>
TweenHandle PropertyTween(GameObject& target, V to, float seconds, Get get, Set set) {
  // Shared because begin writes the starting value and apply reads it, and each closure holds its
  // own copy of the pointer.
  auto from = std::make_shared<V>();
  Ref<GameObject> object(target);
  auto begin = [object, from, get] { *from = get(object->transform()); };
  auto apply = [object, from, to, set](float eased) {
    set(object->transform(), Interpolate(*from, to, eased));
  };
  return System().Add(
      std::make_shared<TweenState>(&target, seconds, std::move(begin), std::move(apply), false));
}

}  // namespace

TweenHandle Move(GameObject& target, glm::vec3 to, float seconds) {
  return PropertyTween(
      target, to, seconds, [](Transform& t) { return t.position(); },
      [](Transform& t, glm::vec3 p) { t.SetPosition(p); });
}

TweenHandle MoveLocal(GameObject& target, glm::vec3 to, float seconds) {
  return PropertyTween(
      target, to, seconds, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, glm::vec3 p) { t.SetLocalPosition(p); });
}

TweenHandle MoveLocalY(GameObject& target, float to, float seconds) {
  return PropertyTween(
      target, to, seconds, [](Transform& t) { return t.localPosition().y; },
      [](Transform& t, float y) {
        // Reads the whole position again at each step, so x and z changes made elsewhere during
        // the tween are kept.
        glm::vec3 p = t.localPosition();
        p.y = y;
        t.SetLocalPosition(p);
      });
}

TweenHandle Scale(GameObject& target, glm::vec3 to, float seconds) {
  return PropertyTween(
      target, to, seconds, [](Transform& t) { return t.localScale(); },
      [](Transform& t, glm::vec3 s) { t.SetLocalScale(s); });
}

// Angles are interpolated as plain numbers for each component, with no search for the shorter way:
// 350 to 10 runs down through 180.
TweenHandle Rotate(GameObject& target, glm::vec3 eulerTo, float seconds) {
  return PropertyTween(
      target, eulerTo, seconds, [](Transform& t) { return t.eulerAngles(); },
      [](Transform& t, glm::vec3 e) { t.SetEulerAngles(e); });
}

TweenHandle RotateLocal(GameObject& target, glm::vec3 eulerTo, float seconds) {
  return PropertyTween(
      target, eulerTo, seconds, [](Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, glm::vec3 e) { t.SetLocalEulerAngles(e); });
}

TweenHandle RotateAround(GameObject& target, glm::vec3 axis, float degrees, float seconds) {
  assert(glm::dot(axis, axis) > 0.0f && "RotateAround needs a non-zero axis");
  // glm::angleAxis expects a unit axis, and a zero vector cannot be normalised, hence the assert.
  const glm::vec3 unit = glm::normalize(axis);
  auto start = std::make_shared<glm::quat>();
  Ref<GameObject> object(target);
  auto begin = [object, start] { *start = object->transform().localRotation(); };
  auto apply = [object, start, unit, degrees](float eased) {
    // Each step starts from the recorded rotation, so rounding does not build up, and whole turns
    // work: 360 degrees at 0.5 is a half turn. Multiplying on the right turns about the axis as
    // seen in the object's own starting frame.
    object->transform().SetLocalRotation(*start * glm::angleAxis(glm::radians(degrees * eased), unit));
  };
  return System().Add(
      std::make_shared<TweenState>(&target, seconds, std::move(begin), std::move(apply), true));
}

TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                  std::function<void(float)> onUpdate) {
  // onUpdate must hold a callable, since calling an empty std::function throws.
  auto apply = [from, to, update = std::move(onUpdate)](float eased) {
    update(Interpolate(from, to, eased));
  };
  // The begin step is empty because the caller gives the starting value.
  return System().Add(std::make_shared<TweenState>(
      &owner, seconds, [] {}, std::move(apply), false));
}

// Same as the overload above, but the state gets a null target instead of an owner.
TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onUpdate) {
  auto apply = [from, to, update = std::move(onUpdate)](float eased) {
    update(Interpolate(from, to, eased));
  };
  return System().Add(std::make_shared<TweenState>(
      nullptr, seconds, [] {}, std::move(apply), false));
}

void Cancel(GameObject& target) { System().Cancel(target); }

void CancelAll() { System().CancelAll(); }

bool IsTweening(const GameObject& target) { return System().IsTweening(target); }

}  // namespace platform::Tween
