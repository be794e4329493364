/*
 * Looks up each media component by name in the engine's registry and checks that it can be created
 * and has the fields listed for it. It also checks that the common renderer base is registered
 * without a way to create it.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace platform {
namespace {

// Scene files name these types and fields; a renamed one would break every scene that uses it.
TEST(MediaTypes, ScenesFindTheMediaComponentsAndTheirFields) {
  Engine engine;
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  const Case cases[] = {
      {"AudioSource", {"clip", "loop", "playOnAwake", "mute", "volume"}},
      {"Animator", {"speed", "clip", "headBone"}},
      {"Animation", {"clip", "clips", "playAutomatically"}},
      {"MeshRenderer", {"materials", "boundsSize", "boundsCenter"}},
      {"SkinnedMeshRenderer", {"materials", "boundsSize", "boundsCenter"}},
      {"LightSource", {"intensity", "color"}},
      {"ParticleEffect", {"playOnAwake", "loop", "duration", "particleLifetime"}},
      {"ShotEffect", {"speed", "range", "muzzle"}},
      {"Camera", {"fieldOfView", "nearClipPlane", "farClipPlane"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const TypeInfo* type = engine.registry().Find(c.type);
    // A missing type ends the whole test here, because the lines below dereference it. A missing
    // field is reported by name and the loop goes on.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->kind, TypeKind::Component);
    EXPECT_TRUE(type->create) << "scenes can create it";
    for (const char* field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << field;
  }
  const TypeInfo* renderer = engine.registry().Find("Renderer");
  ASSERT_NE(renderer, nullptr);
  // The base is still registered so that it can be found by name, but its create function is
  // empty.
  EXPECT_FALSE(renderer->create) << "only the concrete renderers are created";
}

}  // namespace
}  // namespace platform
