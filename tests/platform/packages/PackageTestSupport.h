#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace platform::test {

inline constexpr double kFrame = 1.0 / 60.0;

inline void StepFrames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.Step(kFrame);
}

// Steps 1/60 s frames until done() holds, at most maxFrames; the frames taken, or -1.
template <class Done>
int StepUntil(Engine& engine, Done done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return frame;
    engine.Step(kFrame);
  }
  return done() ? maxFrames : -1;
}

inline GameObject& CreateAt(Engine& engine, std::string name, glm::vec3 position) {
  GameObject& object = engine.CreateObject(std::move(name));
  object.transform().SetPosition(position);
  return object;
}

inline GameObject& CreateChildAt(GameObject& parent, std::string name, glm::vec3 position) {
  GameObject& child = parent.CreateChild(std::move(name));
  child.transform().SetPosition(position);
  return child;
}

// A square floor `size` metres across with its top at y = 0, centred on the origin.
inline void AddFloor(Engine& engine, float size) {
  GameObject& floor = CreateAt(engine, "Floor", {0.0f, -0.5f, 0.0f});
  floor.AddComponent<BoxCollider>().size = {size, 1.0f, size};
}

}  // namespace platform::test
