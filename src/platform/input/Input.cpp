/*
 * Collects input as it is fed and publishes it once per frame. The feeding calls store the latest
 * value or count pending flips, BeginFrame turns these into the frame's state, and the queries
 * read only that state. Names get an entry when first fed, while a query never creates one.
 * ResetAxes is the exception that changes the visible axis values without waiting for BeginFrame.
 */
#include "platform/input/Input.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

// Lands exactly on the target once it is within maxStep, so the value cannot overshoot and swing
// around it.
float MoveTowards(float current, float target, float maxStep) noexcept {
  const float gap = target - current;
  return std::abs(gap) <= maxStep ? target : current + std::copysign(maxStep, gap);
}

// With 0.1 s steps at 3 units/s, going from 0 towards 1 gives 0.3. Going from 0.6 towards -1 first
// drops to 0, then gives -0.3 in the same step.
float SmoothTowards(float current, float target, float deltaSeconds) noexcept {
  if (current * target < 0.0f) current = 0.0f;
  const bool awayFromZero = std::abs(target) > std::abs(current);
  const float rate = awayFromZero ? Input::kAxisSensitivity : Input::kAxisGravity;
  return MoveTowards(current, target, rate * deltaSeconds);
}

}  // namespace

void Input::Switch::Feed(bool down) noexcept {
  // The state after all queued flips: an odd number of them inverts held. Comparing with this
  // rather than with held means that feeding the same state twice queues nothing.
  const bool lastFed = held != (pendingChanges % 2 == 1);
  if (down != lastFed) ++pendingChanges;
}

void Input::Switch::Apply() noexcept {
  // Also clears the flag in a frame without changes, which is what limits Down and Up to a single
  // frame.
  changedThisFrame = pendingChanges > 0;
  if (!changedThisFrame) return;
  held = !held;
  --pendingChanges;
}

void Input::Axis::Apply(float deltaSeconds) noexcept {
  // The offset is used once and zeroed, while fed persists into later frames. Wheel movement
  // therefore stops by itself, but a set axis holds.
  raw = fed + std::exchange(frameOffset, 0.0f);
  smoothed = smoothing ? SmoothTowards(smoothed, raw, deltaSeconds) : raw;
}

template <typename Value>
Value& Input::Entry(NameMap<Value>& map, std::string_view name) {
  // Looks up by view first, so a std::string is built only for a new name.
  auto found = map.find(name);
  if (found == map.end()) found = map.emplace(std::string(name), Value{}).first;
  return found->second;
}

template <typename Value>
const Value* Input::Find(const NameMap<Value>& map, std::string_view name) noexcept {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

Input::Input() {
  // These entries must exist before the first feed, because Entry would otherwise create them with
  // smoothing on.
  for (const std::string_view name : {kMouseXAxis, kMouseYAxis, kScrollWheelAxis}) {
    Entry(axes_, name).smoothing = false;
  }
}

void Input::SetKey(std::string_view name, bool down) { Entry(keys_, name).Feed(down); }

void Input::SetButton(std::string_view name, bool down) { Entry(buttons_, name).Feed(down); }

void Input::SetAxis(std::string_view name, float value) { Entry(axes_, name).fed = value; }

void Input::SetPointer(glm::vec2 position, bool pressed) noexcept {
  fedPointerPosition_ = position;
  pointer_.Feed(pressed);
}

void Input::SetScroll(float delta) { Entry(axes_, kScrollWheelAxis).frameOffset += delta; }

void Input::SetTilt(glm::vec3 acceleration) noexcept { fedAcceleration_ = acceleration; }

void Input::BeginFrame(float unscaledDeltaSeconds) noexcept {
  // Rebuilt from all keys each frame; virtual buttons do not count.
  anyKeyHeld_ = false;
  for (auto& [name, key] : keys_) {
    key.Apply();
    anyKeyHeld_ = anyKeyHeld_ || key.held;
  }
  for (auto& [name, button] : buttons_) button.Apply();
  for (auto& [name, axis] : axes_) axis.Apply(unscaledDeltaSeconds);
  pointer_.Apply();
  // Only the latest position is kept while presses queue, so a release delayed to a later frame is
  // seen with that frame's position.
  pointerPosition_ = fedPointerPosition_;
  acceleration_ = fedAcceleration_;
}

bool Input::GetKey(std::string_view name) const noexcept {
  const Switch* key = Find(keys_, name);
  return key != nullptr && key->held;
}

bool Input::GetKeyDown(std::string_view name) const noexcept {
  const Switch* key = Find(keys_, name);
  return key != nullptr && key->Down();
}

bool Input::GetKeyUp(std::string_view name) const noexcept {
  const Switch* key = Find(keys_, name);
  return key != nullptr && key->Up();
}

bool Input::GetButton(std::string_view name) const noexcept {
  const Switch* button = Find(buttons_, name);
  return button != nullptr && button->held;
}

bool Input::GetButtonDown(std::string_view name) const noexcept {
  const Switch* button = Find(buttons_, name);
  return button != nullptr && button->Down();
}

bool Input::GetButtonUp(std::string_view name) const noexcept {
  const Switch* button = Find(buttons_, name);
  return button != nullptr && button->Up();
}

float Input::GetAxisRaw(std::string_view name) const noexcept {
  const Axis* axis = Find(axes_, name);
  return axis != nullptr ? axis->raw : 0.0f;
}

float Input::GetAxis(std::string_view name) const noexcept {
  const Axis* axis = Find(axes_, name);
  return axis != nullptr ? axis->smoothed : 0.0f;
}

void Input::ResetAxes() noexcept {
  // Everything but the smoothing flag returns to its default, so the mouse axes stay unsmoothed.
  for (auto& [name, axis] : axes_) axis = Axis{.smoothing = axis.smoothing};
}

}  // namespace platform
