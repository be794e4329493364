/*
 * Checks that an image's fill amount reads back clamped to 0..1, whether set by method or by
 * registry field, and that two images given one sprite name point at the same asset. Field writes
 * go through the type info: the component is cast, the field's address is taken from it, and a
 * Value is written there.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace platform {
namespace {

TEST(Image, FillAmountIsClampedToZeroToOne) {
  struct Case {
    float written;
    float read;
  };
  const Case cases[] = {{0.3f, 0.3f}, {1.5f, 1.0f}, {-0.25f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
  Engine engine;
  auto& image = engine.CreateObject("HealthBar").AddComponent<Image>();
  const TypeInfo* type = engine.registry().Find("Image");
  ASSERT_NE(type, nullptr);
  const FieldInfo* field = type->FindField("fillAmount");
  ASSERT_NE(field, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    image.SetFillAmount(c.written);
    EXPECT_EQ(image.fillAmount(), c.read);
    // Scene data writes the field directly; it reads clamped all the same.
    EXPECT_EQ(field->type->write(field->address(type->cast(&image)), Value(static_cast<double>(c.written))),
              "");
    // Widening the float to double and back is exact, so plain equality still holds for 0.3.
    EXPECT_EQ(image.fillAmount(), c.read);
  }
}

TEST(Image, SpriteNamesShareOneAsset) {
  Engine engine;
  auto& first = engine.CreateObject("A").AddComponent<Image>();
  auto& second = engine.CreateObject("B").AddComponent<Image>();
  const TypeInfo* type = engine.registry().Find("Image");
  const FieldInfo* field = type->FindField("sprite");
  ASSERT_NE(field, nullptr);
  for (Image* image : {&first, &second})
    ASSERT_EQ(field->type->write(field->address(type->cast(image)), Value(std::string("Coin"))), "");
  // Two null sprites would also compare equal, so the pointer is checked first.
  ASSERT_NE(first.sprite, nullptr);
  EXPECT_EQ(first.sprite, second.sprite);
  EXPECT_EQ(first.sprite->name(), "Coin");
}

}  // namespace
}  // namespace platform
