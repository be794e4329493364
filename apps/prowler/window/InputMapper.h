#pragma once

#include <map>
#include <string>
#include <string_view>

#include "window/Bindings.h"

namespace platform {
class Input;
}

namespace prowler::window {

// Turns the state of the window's controls into the engine's virtual axes, buttons and keys
// through the bindings table. Controls report as they change (a key 1 or 0, a stick -1..1, mouse
// and wheel movement as deltas); once a frame Apply feeds the engine what changed.
//
// An axis is the sum of its controls' values times their scales: held keys and sticks clamped
// to -1..1, mouse movement added on top for that frame only. A button or key target is held while
// any of its controls is past half way. A key that the table does not bind feeds the engine key
// of its own name, so game keys such as "C" need no line of their own; one set to `none` feeds
// nothing.
class InputMapper {
 public:
  static constexpr float kStickDeadZone = 0.15f;

  explicit InputMapper(Bindings bindings) : bindings_(std::move(bindings)) {}

  [[nodiscard]] const Bindings& bindings() const noexcept { return bindings_; }

  // A key, mouse button or gamepad button (1 down, 0 up) or a stick or trigger (-1..1).
  void SetControl(std::string_view source, float value);
  // Mouse movement and wheel turns since the last Apply; several calls add up.
  void AddMotion(std::string_view source, float delta);
  // Lets go of every control (the window lost focus: keys released elsewhere never arrive).
  void ReleaseAll();

  // Feeds the engine the targets whose value changed since the last call.
  void Apply(platform::Input& input);

 private:
  struct Fed {
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, bool, std::less<>> buttons;
    std::map<std::string, bool, std::less<>> keys;
  };

  [[nodiscard]] Fed Compute() const;

  Bindings bindings_;
  std::map<std::string, float, std::less<>> controls_;  // held values by source
  std::map<std::string, float, std::less<>> motion_;    // deltas since the last Apply
  Fed fed_;                                             // what the engine was last given
};

}  // namespace prowler::window
