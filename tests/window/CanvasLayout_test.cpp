/*
 * Checks how a tree of canvas objects becomes a flat list of window boxes, and how a point is
 * matched to the button it presses. The fixture builds one small tree; each test lays it out
 * afresh and then inspects the boxes or probes points. Window coordinates here grow upward from
 * the bottom left.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenRect.h"
#include "window/CanvasLayout.h"

namespace prowler::window {
namespace {

// A canvas on a 960 x 540 window (half the reference screen): a dialog panel off centre holding a
// scaled button with a lock icon, and a hidden banner.
struct LayoutFixture : ::testing::Test {
  platform::Engine engine;
  // Each object is made from one declared above it, so these members must keep their order.
  platform::GameObject& canvas = engine.CreateObject("Canvas");
  platform::GameObject& dialog = canvas.CreateChild("Dialog");
  platform::GameObject& button = dialog.CreateChild("Button");
  platform::GameObject& lock = button.CreateChild("Lock");
  platform::GameObject& banner = canvas.CreateChild("Banner");
  CanvasView view{{960.0f, 540.0f}};

  LayoutFixture() {
    canvas.AddComponent<platform::Canvas>();
    dialog.transform().SetLocalPosition({200.0f, 100.0f, 0.0f});
    dialog.AddComponent<platform::Image>();
    auto& rect = dialog.AddComponent<platform::ScreenRect>();
    rect.width = 800.0f;
    rect.height = 400.0f;
    button.transform().SetLocalPosition({0.0f, -100.0f, 0.0f});
    button.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    button.AddComponent<platform::Button>();
    lock.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    lock.AddComponent<platform::Image>();
    banner.AddComponent<platform::Label>().text = "hidden";
    banner.SetActive(false);
  }

  // The result points into items, so the list must outlive it. It is null when the object was not
  // laid out.
  const CanvasItem* ItemOf(const std::vector<CanvasItem>& items, const platform::GameObject& object) {
    for (const CanvasItem& item : items)
      if (item.object == &object) return &item;
    return nullptr;
  }
};

TEST_F(LayoutFixture, ElementsStandWhereTheirPositionsAndScalesPutThemOnTheFittedScreen) {
  const auto items = LayOutCanvases(engine, view);
  ASSERT_EQ(items.size(), 3u);  // dialog, button, lock; not the hidden banner
  EXPECT_EQ(items[0].object, &dialog);
  const CanvasItem* d = ItemOf(items, dialog);
  EXPECT_EQ(d->box.min, glm::vec2(380.0f, 220.0f));  // centre (480 + 100, 270 + 50), 400 x 200
  EXPECT_EQ(d->box.size, glm::vec2(400.0f, 200.0f));
  // The button's -100 cancels the dialog's +100, so it stands at canvas (200, 0), which is window
  // (480 + 100, 270).
  const CanvasItem* b = ItemOf(items, button);
  EXPECT_EQ(b->box.centre(), glm::vec2(580.0f, 270.0f));
  EXPECT_EQ(b->box.size, kDefaultButtonSize * 2.0f * 0.5f);
  // The offset of 10 is doubled by the button's scale and halved by the view, so the icon stands
  // 10 pixels right of the button's centre. Its size is doubled and halved in the same way and
  // ends at the default.
  const CanvasItem* l = ItemOf(items, lock);  // the parent's scale moves it and sizes it
  EXPECT_EQ(l->box.centre(), glm::vec2(590.0f, 270.0f));
  EXPECT_EQ(l->box.size, kDefaultImageSize);
}

TEST_F(LayoutFixture, PressesReachTheButtonThroughItsIconButNotThroughOtherPictures) {
  const auto items = LayOutCanvases(engine, view);
  // This is the icon's own centre. The icon has no Button, so the press goes to the parent that
  // has one.
  const CanvasItem* onIcon = PressableAt(items, {590.0f, 270.0f});
  ASSERT_NE(onIcon, nullptr);
  EXPECT_EQ(onIcon->object, &button);
  // The panel covers x 380 to 780 and y 220 to 420, so the point is on its picture, yet nothing
  // there takes a press.
  EXPECT_EQ(PressableAt(items, {400.0f, 400.0f}), nullptr);  // the panel alone
  EXPECT_EQ(PressableAt(items, {100.0f, 100.0f}), nullptr);  // nothing there
}

TEST_F(LayoutFixture, ADisabledCanvasOrComponentDrawsAndPressesNothing) {
  button.GetComponent<platform::Button>()->SetEnabled(false);
  EXPECT_EQ(PressableAt(LayOutCanvases(engine, view), {580.0f, 250.0f}), nullptr);
  // Switching off the canvas component empties the whole list, though the objects below it stay
  // active.
  canvas.GetComponent<platform::Canvas>()->SetEnabled(false);
  EXPECT_TRUE(LayOutCanvases(engine, view).empty());
}

TEST(CanvasView, TheReferenceScreenFitsInsideWindowsOfAnyShape) {
  struct Case {
    glm::vec2 window;
    float scale;
    glm::vec2 topRight;  // the canvas point (960, 540)
  };
  // The scale is the smaller of width / 1920 and height / 1080. For 960 x 1080 that is min(0.5, 1)
  // = 0.5, and the corner lands at (480 + 480, 540 + 270) = (960, 810).
  const Case cases[] = {
      {{1920, 1080}, 1.0f, {1920, 1080}},
      {{960, 1080}, 0.5f, {960, 810}},   // narrow: fitted to the width
      {{3840, 1080}, 1.0f, {2880, 1080}},  // wide: fitted to the height, centred
  };
  for (const Case& c : cases) {
    const CanvasView view{c.window};
    EXPECT_FLOAT_EQ(view.scale(), c.scale);
    EXPECT_EQ(view.ToWindow({960.0f, 540.0f}), c.topRight);
  }
}

}  // namespace
}  // namespace prowler::window
