/*
 * Checks that Click runs both the calls stored as data and the listeners added in code, and does
 * so only while the button is interactable, enabled and on an active object. Each case builds its
 * own Engine, so no object carries over. The second test finds Click by name in the type registry,
 * the way WireHideBanner finds SetActive.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"

namespace platform {
namespace {

// Wires the button's onClick to hide `banner`, as scene data does.
void WireHideBanner(Engine& engine, Button& button, GameObject& banner) {
  const TypeInfo* objectType = engine.registry().Find("GameObject");
  ASSERT_NE(objectType, nullptr);
  HookCall call;
  call.target = &banner;
  call.type = objectType;
  call.method = objectType->FindMethod("SetActive");
  // The argument for SetActive: false, so a banner that turns inactive proves the call ran.
  call.arg = std::make_shared<const Value>(false);
  button.onClick.SetPersistentCalls({call});
}

TEST(Button, ClickRunsSceneCallsAndListenersOnlyWhenInteractableEnabledAndShown) {
  struct Case {
    const char* name;
    bool interactable;
    bool enabled;
    bool shown;
    bool runs;
  };
  // Each blocked case turns off a single condition, so a check that is missing fails under its own
  // name.
  const Case cases[] = {
      {"ready", true, true, true, true},
      {"not interactable", false, true, true, false},
      {"disabled", true, false, true, false},
      {"on a hidden object", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    GameObject& banner = engine.CreateObject("Banner");
    GameObject& holder = engine.CreateObject("Play");
    auto& button = holder.AddComponent<Button>();
    WireHideBanner(engine, button, banner);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.interactable = c.interactable;
    button.SetEnabled(c.enabled);
    holder.SetActive(c.shown);

    button.Click();
    EXPECT_EQ(clicks, c.runs ? 1 : 0);
    // The banner starts active and must stay so when the click is refused.
    EXPECT_EQ(banner.activeSelf(), !c.runs);
  }
}

TEST(Button, ClickThroughTheRegistryAndRemovedListeners) {
  Engine engine;
  GameObject& holder = engine.CreateObject("Play");
  auto& button = holder.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  const TypeInfo* type = engine.registry().Find("Button");
  ASSERT_NE(type, nullptr);
  const MethodInfo* click = type->FindMethod("Click");
  ASSERT_NE(click, nullptr);
  // ok() shows that the call by name succeeded; the count shows that it reached the same listener.
  EXPECT_TRUE(click->invoke(type->cast(&button), {}).ok());
  EXPECT_EQ(clicks, 1);
  button.onClick.RemoveAllListeners();
  // The count stays at 1, as nothing is left to run.
  button.Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
