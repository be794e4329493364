#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace platform {
class Engine;
class GameObject;
class Image;
class Label;
class Button;
class OnScreenButton;
class OnScreenJoystick;
class Slider;
}  // namespace platform

namespace prowler::window {

// A rectangle on the window, in pixels from the bottom-left corner, as the engine's pointer and
// cameras count them.
struct ScreenBox {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  [[nodiscard]] glm::vec2 centre() const noexcept { return min + size * 0.5f; }
  [[nodiscard]] bool Contains(glm::vec2 point) const noexcept {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
};

// One shown object of a canvas, where it stands on the window and what it carries. Only
// components that are enabled are set.
struct CanvasItem {
  platform::GameObject* object = nullptr;
  ScreenBox box;
  float scale = 1.0f;  // window pixels per canvas pixel, the element's own scale included
  platform::Image* image = nullptr;
  platform::Label* label = nullptr;
  platform::Button* button = nullptr;
  platform::OnScreenButton* onScreenButton = nullptr;
  platform::OnScreenJoystick* joystick = nullptr;
  platform::Slider* slider = nullptr;

  [[nodiscard]] bool Pressable() const noexcept { return button || onScreenButton || joystick; }
};

// Canvas pixels to window pixels: the 1920 x 1080 reference screen scaled to fit the window and
// centred in it.
struct CanvasView {
  glm::vec2 windowSize{1920.0f, 1080.0f};

  [[nodiscard]] float scale() const noexcept;
  [[nodiscard]] glm::vec2 ToWindow(glm::vec2 canvasPoint) const noexcept;
};

// Default sizes, in canvas pixels, of elements without a ScreenRect.
inline constexpr glm::vec2 kDefaultImageSize{100.0f, 100.0f};
inline constexpr glm::vec2 kDefaultButtonSize{220.0f, 70.0f};
inline constexpr glm::vec2 kDefaultOnScreenButtonSize{120.0f, 120.0f};
inline constexpr glm::vec2 kDefaultJoystickSize{240.0f, 240.0f};
inline constexpr glm::vec2 kDefaultSliderSize{600.0f, 30.0f};
// Labels without a ScreenRect get a box this tall and as wide as their text.
inline constexpr float kDefaultLabelHeight = 40.0f;
// A label's text fills this share of its box's height.
inline constexpr float kLabelTextShare = 0.8f;

// Every shown object under an enabled Canvas, in drawing order (tree order: later ones on top).
// An element's centre is the sum of its and its parents' positions below the canvas, each scaled
// by the parents' scales; nested canvases count as plain elements. Rotation is not drawn.
[[nodiscard]] std::vector<CanvasItem> LayOutCanvases(platform::Engine& engine, const CanvasView& view);

// The topmost item under the point that a click or drag acts on, or null.
[[nodiscard]] const CanvasItem* PressableAt(const std::vector<CanvasItem>& items, glm::vec2 point);

}  // namespace prowler::window
