/*
 * Checks that a new engine's registry knows the listed UI types by exact name, as components that
 * can be created, and that each has the fields named for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

namespace platform {
namespace {

TEST(UiTypes, SceneDataNamesTheComponentsAndFields) {
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  const Case cases[] = {
      {"Label", {"text", "color"}},
      {"Image", {"color", "fillAmount", "sprite"}},
      {"Button", {"interactable", "onClick"}},
      {"Canvas", {}},
      {"Slider", {"value", "minValue", "maxValue", "onValueChanged"}},
      {"Scrollbar", {"value", "onValueChanged"}},
      {"LineRenderer", {"positions"}},
      {"ScreenRect", {"width", "height"}},
  };
  Engine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const TypeInfo* type = engine.registry().Find(c.type);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->kind, TypeKind::Component);
    EXPECT_TRUE(type->create);
    // Looks up the listed names only, so a type may have further fields; a missing one is reported
    // by name and the loop goes on.
    for (const char* field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << field;
  }
}

}  // namespace
}  // namespace platform
