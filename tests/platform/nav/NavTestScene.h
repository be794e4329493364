#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWalkable.h"

namespace platform::test {

inline constexpr double kFrame = 1.0 / 60.0;

template <class Box>
GameObject& AddBox(Engine& engine, std::string name, glm::vec3 position, glm::vec3 size) {
  GameObject& object = engine.CreateObject(std::move(name));
  object.transform().SetPosition(position);
  object.AddComponent<Box>().size = size;
  return object;
}

// A 40 m square floor (top at y = 0, x and z in [-20, 20]) split along z = 0 by a wall from
// x = -20 to x = 12, leaving a gap from x = 12 to the edge at x = 20; a 6 m block on the floor
// centred at (-10, 10); a 6 m island beyond a 7 m gap, x in [27, 33].
struct WallScene {
  static constexpr glm::vec3 kWallMin{-20.0f, 0.0f, -0.5f};
  static constexpr glm::vec3 kWallMax{12.0f, 3.0f, 0.5f};
  static constexpr glm::vec3 kBlockCenter{-10.0f, 0.0f, 10.0f};
  static constexpr glm::vec3 kIslandCenter{30.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 kSouth{-10.0f, 0.0f, -10.0f};
  static constexpr glm::vec3 kNorth{-10.0f, 0.0f, 6.0f};

  static void Build(Engine& engine) {
    AddBox<NavWalkable>(engine, "Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    AddBox<NavObstacle>(engine, "Wall", (kWallMin + kWallMax) * 0.5f, kWallMax - kWallMin);
    AddBox<NavObstacle>(engine, "Block", kBlockCenter + glm::vec3(0.0f, 1.5f, 0.0f), {6.0f, 3.0f, 6.0f});
    AddBox<NavWalkable>(engine, "Island", kIslandCenter - glm::vec3(0.0f, 0.5f, 0.0f), {6.0f, 1.0f, 6.0f});
  }

  // Horizontal distance from p to the wall's footprint (0 over it).
  [[nodiscard]] static float DistanceToWall(glm::vec3 p) {
    const float dx = std::max({kWallMin.x - p.x, 0.0f, p.x - kWallMax.x});
    const float dz = std::max({kWallMin.z - p.z, 0.0f, p.z - kWallMax.z});
    return std::hypot(dx, dz);
  }
};

// An engine with the wall scene baked.
class NavTest : public ::testing::Test {
 protected:
  NavTest() {
    WallScene::Build(engine);
    baked = nav.Bake();
  }

  NavAgent& AddAgent(glm::vec3 position, std::string name = "Agent") {
    GameObject& object = engine.CreateObject(std::move(name));
    object.transform().SetPosition(position);
    return object.AddComponent<NavAgent>();
  }

  // Steps 1/60 s frames until done() holds, at most maxFrames; the frames taken, or -1.
  template <class Done>
  int StepUntil(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return frame;
      engine.Step(kFrame);
    }
    return done() ? maxFrames : -1;
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }

  Engine engine;
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  bool baked = false;
};

}  // namespace platform::test
