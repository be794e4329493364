#pragma once

#include <map>
#include <string>

#include "platform/core/Object.h"

namespace platform {
class Engine;
class GameObject;
class Component;
}  // namespace platform

namespace prowler::window {

// What the inspector asks of the frame loop.
struct RunControl {
  bool paused = false;   // the game is held by the player (focus loss holds it separately)
  int stepsWanted = 0;   // single frames to run while paused
};

// The Dear ImGui overlay: the scene tree (scene objects, then persistent ones), the selected
// object's components with every registered field read live and written back through the
// console's own value reading, and the time scale, pause and single step.
class Inspector {
 public:
  void Draw(platform::Engine& engine, RunControl& control);

 private:
  void DrawTree(platform::GameObject& object);
  void DrawSelected(platform::Engine& engine);
  void DrawComponent(platform::Engine& engine, platform::Component& component, int index);

  platform::Ref<platform::GameObject> selected_;
  std::map<std::string, std::string> edits_;  // text being typed, by field label
  std::string lastError_;
};

}  // namespace prowler::window
