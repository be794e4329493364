/*
 * Keeps the current value of the held controls and the motion gathered since the last frame, and
 * turns both into engine axes, buttons and keys. SetControl and AddMotion just record; Apply has
 * Compute build the complete wanted state, compares it with what was fed last time and passes on
 * the differences. That remembered state is what lets a release reach the engine after its control
 * has gone from the maps.
 */
#include "window/InputMapper.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace prowler::window {

namespace {
constexpr float kHeldThreshold = 0.5f;
constexpr std::string_view kKeyPrefix = "key:";
}  // namespace

void InputMapper::SetControl(std::string_view source, float value) {
  // A stick at 0.1 counts as centred and loses its entry below; at 0.15 or more it passes
  // unscaled.
  if (source.starts_with("padaxis:") && std::abs(value) < kStickDeadZone) value = 0.0f;
  if (value == 0.0f) {
    if (auto found = controls_.find(source); found != controls_.end()) controls_.erase(found);
    return;
  }
  controls_.insert_or_assign(std::string(source), value);
}

void InputMapper::AddMotion(std::string_view source, float delta) {
  auto [entry, added] = motion_.try_emplace(std::string(source), 0.0f);
  entry->second += delta;
}

void InputMapper::ReleaseAll() {
  // fed_ is left alone on purpose: the next Apply still sees what was down and sends the releases.
  controls_.clear();
  motion_.clear();
}

InputMapper::Fed InputMapper::Compute() const {
  Fed fed;
  // Motion is summed apart from held values because it must escape the clamp below.
  std::map<std::string, float, std::less<>> motionAxes;
  // Every target the table names is fed, so that letting go of a control sets it back.
  for (const Binding& b : bindings_.entries()) {
    switch (b.target.kind) {
      case BindingTarget::Kind::Axis: fed.axes.try_emplace(b.target.name, 0.0f); break;
      case BindingTarget::Kind::Button: fed.buttons.try_emplace(b.target.name, false); break;
      case BindingTarget::Kind::Key: fed.keys.try_emplace(b.target.name, false); break;
      case BindingTarget::Kind::Command: break;
    }
  }
  for (const Binding& b : bindings_.entries()) {
    const auto held = controls_.find(b.source);
    const auto moved = motion_.find(b.source);
    const float heldValue = held == controls_.end() ? 0.0f : held->second;
    const float movedValue = moved == motion_.end() ? 0.0f : moved->second;
    switch (b.target.kind) {
      case BindingTarget::Kind::Axis:
        fed.axes[b.target.name] += heldValue * b.target.scale;
        motionAxes[b.target.name] += movedValue * b.target.scale;
        break;
      case BindingTarget::Kind::Button:
        // The scale's sign picks a direction: a stick at -0.8 with scale -1 gives 0.8 and counts
        // as held, while exactly 0.5 does not.
        if (heldValue * b.target.scale > kHeldThreshold) fed.buttons[b.target.name] = true;
        break;
      case BindingTarget::Kind::Key:
        if (heldValue * b.target.scale > kHeldThreshold) fed.keys[b.target.name] = true;
        break;
      case BindingTarget::Kind::Command: break;
    }
  }
  // Two held keys of scale 1 sum to 2 and are clamped to 1; a mouse movement of 3 is then added,
  // giving 4.
  for (auto& [name, value] : fed.axes) value = std::clamp(value, -1.0f, 1.0f);
  for (const auto& [name, value] : motionAxes) fed.axes[name] += value;
  // Keys the table leaves alone reach the engine under their own names.
  for (const auto& [source, value] : controls_)
    if (source.starts_with(kKeyPrefix) && !bindings_.Binds(source) && !bindings_.Silenced(source))
      fed.keys[source.substr(kKeyPrefix.size())] = value > kHeldThreshold;
  // A released unbound key is no longer in controls_, so its name is carried over as up; otherwise
  // Apply would have nothing to compare and the engine would keep it down.
  for (const auto& [name, was] : fed_.keys) fed.keys.try_emplace(name, false);
  return fed;
}

void InputMapper::Apply(platform::Input& input) {
  Fed fed = Compute();
  // Cleared after Compute has read it, so a movement counts for one frame and the axis falls back
  // on the next.
  motion_.clear();
  for (const auto& [name, value] : fed.axes) {
    // Scroll skips the comparison: two equal turns in successive frames are both sent, and a zero
    // is not.
    if (name == platform::Input::kScrollWheelAxis) {
      if (value != 0.0f) input.SetScroll(value);
      continue;
    }
    const auto was = fed_.axes.find(name);
    if (was == fed_.axes.end() || was->second != value) input.SetAxis(name, value);
  }
  for (const auto& [name, down] : fed.buttons) {
    const auto was = fed_.buttons.find(name);
    // A name not fed before is taken as up, so it is sent only when down.
    if (was == fed_.buttons.end() ? down : was->second != down) input.SetButton(name, down);
  }
  for (const auto& [name, down] : fed.keys) {
    const auto was = fed_.keys.find(name);
    if (was == fed_.keys.end() ? down : was->second != down) input.SetKey(name, down);
  }
  // Keys no longer held and no longer bound need no memory once they read up.
  std::erase_if(fed.keys, [](const auto& entry) { return !entry.second; });
  fed_ = std::move(fed);
}

}  // namespace prowler::window
