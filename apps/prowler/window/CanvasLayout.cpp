/*
 * Turns the canvas objects of the scenes into a flat list of boxes in window pixels, and finds
 * which of them a press acts on. LayOutCanvases walks the scene trees down to each enabled canvas,
 * and the recursive LayOut appends the shown objects below it, parents before children. Both
 * halves rest on that order: drawing runs forwards through the list, so PressableAt searches it
 * backwards to meet the topmost item first. The items hold plain pointers into the scene, so a
 * list must not outlive the objects it was made from.
 */
#include "window/CanvasLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/packages/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Slider.h"

namespace prowler::window {

namespace {

template <class T>
T* Enabled(const platform::GameObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

// Size in canvas pixels before any scaling. A ScreenRect wins; after it the order of the tests
// decides, so a button that also carries an image gets 220 x 70 and not 100 x 100. An object with
// none of these gets no size.
glm::vec2 SizeOf(const platform::GameObject& object, const CanvasItem& item) {
  if (const auto* rect = object.GetComponent<platform::ScreenRect>()) return {rect->width, rect->height};
  if (item.joystick) return kDefaultJoystickSize;
  if (item.onScreenButton) return kDefaultOnScreenButtonSize;
  if (item.button) return kDefaultButtonSize;
  if (item.slider) return kDefaultSliderSize;
  if (item.image) return kDefaultImageSize;
  // A label's width follows its text; the renderer measures it. Rough width for hit tests.
  if (item.label) return {kDefaultLabelHeight * 0.5f * static_cast<float>(item.label->text.size()), kDefaultLabelHeight};
  return {0.0f, 0.0f};
}

// `centre` and `scale` are the parent's, counted from the middle of the canvas. A parent at (100,
// 0) with scale 2 puts a child with local position (30, 10) at (160, 20).
void LayOut(platform::GameObject& object, glm::vec2 centre, glm::vec2 scale, const CanvasView& view,
            std::vector<CanvasItem>& out) {
  for (const auto& childPtr : object.children()) {
    platform::GameObject& child = *childPtr;
    if (!child.activeInHierarchy()) continue;
    // A disabled nested canvas hides its whole subtree.
    if (auto* canvas = child.GetComponent<platform::Canvas>(); canvas && !canvas->enabled()) continue;
    const glm::vec3 local = child.transform().localPosition();
    const glm::vec3 localScale = child.transform().localScale();
    const glm::vec2 childCentre = centre + scale * glm::vec2(local.x, local.y);
    const glm::vec2 childScale = scale * glm::vec2(localScale.x, localScale.y);

    CanvasItem item;
    item.object = &child;
    item.image = Enabled<platform::Image>(child);
    item.label = Enabled<platform::Label>(child);
    item.button = Enabled<platform::Button>(child);
    item.onScreenButton = Enabled<platform::OnScreenButton>(child);
    item.joystick = Enabled<platform::OnScreenJoystick>(child);
    item.slider = Enabled<platform::Slider>(child);
    // A mirrored element has a negative scale; without abs its size would be negative and the test
    // below would drop it.
    const glm::vec2 size = SizeOf(child, item) * glm::abs(childScale) * view.scale();
    const glm::vec2 where = view.ToWindow(childCentre);
    item.box = {where - size * 0.5f, size};
    item.scale = view.scale() * std::abs(childScale.y);
    // A plain grouping object has no size and is not listed, but its children are still laid out.
    if (size.x > 0.0f && size.y > 0.0f) out.push_back(item);
    LayOut(child, childCentre, childScale, view, out);
  }
}

}  // namespace

float CanvasView::scale() const noexcept {
  // The smaller ratio keeps the whole reference screen visible: a 960 x 1080 window gives min(0.5,
  // 1) = 0.5.
  return std::min(windowSize.x / platform::ScreenRect::kReferenceWidth,
                  windowSize.y / platform::ScreenRect::kReferenceHeight);
}

glm::vec2 CanvasView::ToWindow(glm::vec2 canvasPoint) const noexcept {
  return windowSize * 0.5f + canvasPoint * scale();
}

std::vector<CanvasItem> LayOutCanvases(platform::Engine& engine, const CanvasView& view) {
  std::vector<CanvasItem> items;
  std::function<void(platform::GameObject&)> visit = [&](platform::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* canvas = object.GetComponent<platform::Canvas>()) {
      if (canvas->enabled()) LayOut(object, glm::vec2(0.0f), glm::vec2(1.0f), view, items);
      // LayOut has already covered any canvas nested in here, and a disabled canvas hides what is
      // below it, so the walk ends either way.
      return;
    }
    for (const auto& child : object.children()) visit(*child);
  };
  for (const auto& root : engine.activeScene().roots()) visit(*root);
  // Visited last, so persistent canvases are drawn over those of the active scene and take presses
  // first.
  for (const auto& root : engine.persistentScene().roots()) visit(*root);
  return items;
}

const CanvasItem* PressableAt(const std::vector<CanvasItem>& items, glm::vec2 point) {
  // The topmost picture or control under the point takes the press; a picture passes it to the
  // control it belongs to (a lock icon on a button), as pointer events bubble up.
  const CanvasItem* hit = nullptr;
  for (auto it = items.rbegin(); it != items.rend() && !hit; ++it)
    if ((it->image || it->Pressable()) && it->box.Contains(point)) hit = &*it;
  // The climb starts at the hit object itself; a parent that is not in the list is passed over. A
  // picture with no pressable owner swallows the press, so what lies beneath it gets nothing.
  for (const platform::GameObject* object = hit ? hit->object : nullptr; object; object = object->parent()) {
    const auto owner = std::find_if(items.begin(), items.end(), [&](const CanvasItem& i) { return i.object == object; });
    if (owner != items.end() && owner->Pressable()) return &*owner;
  }
  return nullptr;
}

}  // namespace prowler::window
