/*
 * Checks how sliders and scrollbars clamp their value and when they notify listeners. Values
 * arrive either through SetValue, which raises the event on a change of the clamped value, or
 * through the registry field, where an out-of-range number must still read back clamped.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Scrollbar.h"

namespace platform {
namespace {

// Writes a field the way scene data does, through the registry.
void WriteField(Engine& engine, Component& component, const char* typeName, const char* field, Value value) {
  const TypeInfo* type = engine.registry().Find(typeName);
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_NE(type, nullptr);
  const FieldInfo* info = type->FindField(field);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->type->write(info->address(type->cast(&component)), value), "");
}

TEST(Slider, SetValueClampsToTheRangeAndRaisesOnValueChangedOnlyOnChange) {
  Engine engine;
  auto& slider = engine.CreateObject("Volume").AddComponent<Slider>();
  slider.minValue = 2.0f;
  slider.maxValue = 5.0f;
  std::vector<float> raised;
  slider.onValueChanged.AddListener([&](float v) { raised.push_back(v); });

  slider.SetValue(3.5f);
  slider.SetValue(3.5f);
  slider.SetValue(9.0f);
  slider.SetValue(-1.0f);
  slider.SetValueWithoutNotify(4.0f);
  // 3.5 is raised once and its repeat is silent, 9 becomes 5, -1 becomes 2, and the 4 set without
  // notice is missing here.
  EXPECT_EQ(raised, (std::vector<float>{3.5f, 5.0f, 2.0f}));
  EXPECT_EQ(slider.value(), 4.0f);
}

TEST(Slider, AValueFromSceneDataOutsideTheRangeReadsClamped) {
  Engine engine;
  auto& slider = engine.CreateObject("Volume").AddComponent<Slider>();
  WriteField(engine, slider, "Slider", "value", Value(7.0));
  EXPECT_EQ(slider.value(), 1.0f);
  int raised = 0;
  slider.onValueChanged.AddListener([&](float) { ++raised; });
  slider.SetValue(1.0f);  // already reads 1: no change
  EXPECT_EQ(raised, 0);
}

TEST(Scrollbar, SetValueClampsToZeroToOneAndRaisesOnChange) {
  Engine engine;
  auto& bar = engine.CreateObject("List").AddComponent<Scrollbar>();
  std::vector<float> raised;
  bar.onValueChanged.AddListener([&](float v) { raised.push_back(v); });
  bar.SetValue(0.25f);
  bar.SetValue(3.0f);
  bar.SetValue(1.0f);
  bar.SetValue(-2.0f);
  // 3 is clamped to 1, so the following 1 is no change and raises nothing.
  EXPECT_EQ(raised, (std::vector<float>{0.25f, 1.0f, 0.0f}));
  WriteField(engine, bar, "Scrollbar", "value", Value(1.5));
  EXPECT_EQ(bar.value(), 1.0f);
}

}  // namespace
}  // namespace platform
