#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// How the window holds the pointer: free, held at the centre of the window, or kept inside it.
enum class CursorLockMode { None, Locked, Confined };

// The input seen by one frame step: keys, virtual buttons and axes, the primary pointer, the
// wheel and the device tilt.
//
// Sources (the console, the window, on-screen controls, tests) feed changes at any time; they are
// queued and take effect at the next BeginFrame, so every query made during a frame step, physics
// steps included, sees the same state. A key, button or pointer changes at most once per frame:
// a press and release fed between two frames read as one frame down followed by one frame up.
// Names are case-sensitive; a name never fed reads as not pressed and 0. Queries do not allocate.
class Input {
 public:
  static constexpr std::string_view kBackKey = "Escape";
  static constexpr std::string_view kMouseXAxis = "Mouse X";
  static constexpr std::string_view kMouseYAxis = "Mouse Y";
  static constexpr std::string_view kScrollWheelAxis = "Mouse ScrollWheel";
  static constexpr float kAxisSensitivity = 3.0f;  // units/s, smoothed value moving away from 0
  static constexpr float kAxisGravity = 3.0f;      // units/s, smoothed value moving back to 0

  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void SetKey(std::string_view name, bool down);
  void SetButton(std::string_view name, bool down);
  // Holds the axis at value until it is set again.
  void SetAxis(std::string_view name, float value);
  // position: screen pixels from the bottom-left corner; pressed: the primary button or a touch.
  void SetPointer(glm::vec2 position, bool pressed) noexcept;
  // Wheel movement added to "Mouse ScrollWheel" for the next frame only; several calls add up.
  void SetScroll(float delta);
  // The device's acceleration in g: x to the right, y up, z out of the screen.
  void SetTilt(glm::vec3 acceleration) noexcept;

  // Applies the queued changes and advances the smoothed axes. Called at the start of every frame
  // step with the frame's unscaled duration.
  void BeginFrame(float unscaledDeltaSeconds) noexcept;

  [[nodiscard]] bool GetKey(std::string_view name) const noexcept;
  [[nodiscard]] bool GetKeyDown(std::string_view name) const noexcept;
  [[nodiscard]] bool GetKeyUp(std::string_view name) const noexcept;
  [[nodiscard]] bool GetButton(std::string_view name) const noexcept;
  [[nodiscard]] bool GetButtonDown(std::string_view name) const noexcept;
  [[nodiscard]] bool GetButtonUp(std::string_view name) const noexcept;
  [[nodiscard]] float GetAxisRaw(std::string_view name) const noexcept;
  // Follows the raw value at kAxisSensitivity and returns towards 0 at kAxisGravity, jumping to 0
  // first when the raw value has the opposite sign. The mouse axes read their raw value.
  [[nodiscard]] float GetAxis(std::string_view name) const noexcept;

  [[nodiscard]] bool GetPointer() const noexcept { return pointer_.held; }
  [[nodiscard]] bool GetPointerDown() const noexcept { return pointer_.Down(); }
  [[nodiscard]] bool GetPointerUp() const noexcept { return pointer_.Up(); }
  [[nodiscard]] glm::vec2 pointerPosition() const noexcept { return pointerPosition_; }
  // The pointer position with z = 0.
  [[nodiscard]] glm::vec3 mousePosition() const noexcept { return {pointerPosition_, 0.0f}; }
  // 1 while the pointer is pressed, otherwise 0.
  [[nodiscard]] int touchCount() const noexcept { return pointer_.held ? 1 : 0; }
  [[nodiscard]] glm::vec3 acceleration() const noexcept { return acceleration_; }
  // True while any key or the pointer is held.
  [[nodiscard]] bool anyKey() const noexcept { return anyKeyHeld_ || pointer_.held; }

  [[nodiscard]] bool cursorVisible() const noexcept { return cursorVisible_; }
  void SetCursorVisible(bool visible) noexcept { cursorVisible_ = visible; }
  [[nodiscard]] CursorLockMode cursorLockState() const noexcept { return cursorLockState_; }
  void SetCursorLockState(CursorLockMode mode) noexcept { cursorLockState_ = mode; }

  // Sets every axis, raw and smoothed, to 0 at once, dropping values fed but not yet applied.
  void ResetAxes() noexcept;

 private:
  // A key, button or pointer: its state this frame and the changes waiting for later frames.
  struct Switch {
    bool held = false;
    bool changedThisFrame = false;
    int pendingChanges = 0;  // flips fed but not yet applied, one per frame

    void Feed(bool down) noexcept;
    void Apply() noexcept;
    [[nodiscard]] bool Down() const noexcept { return held && changedThisFrame; }
    [[nodiscard]] bool Up() const noexcept { return !held && changedThisFrame; }
  };

  struct Axis {
    float fed = 0.0f;         // the latest value set, applied from the next frame on
    float frameOffset = 0.0f;  // added to the raw value for the next frame only (wheel movement)
    float raw = 0.0f;
    float smoothed = 0.0f;
    bool smoothing = true;

    void Apply(float deltaSeconds) noexcept;
  };

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };

  template <typename Value>
  using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

  template <typename Value>
  static Value& Entry(NameMap<Value>& map, std::string_view name);
  template <typename Value>
  static const Value* Find(const NameMap<Value>& map, std::string_view name) noexcept;

  NameMap<Switch> keys_;
  NameMap<Switch> buttons_;
  NameMap<Axis> axes_;
  Switch pointer_;
  glm::vec2 fedPointerPosition_{0.0f};  // screen pixels
  glm::vec2 pointerPosition_{0.0f};     // screen pixels
  glm::vec3 fedAcceleration_{0.0f};  // g
  glm::vec3 acceleration_{0.0f};     // g
  bool anyKeyHeld_ = false;
  bool cursorVisible_ = true;
  CursorLockMode cursorLockState_ = CursorLockMode::None;
};

}  // namespace platform
