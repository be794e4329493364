#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Registry;
}  // namespace platform

namespace Kestrel {

// One checkpoint level of the menu framework, configured in the gameplay scene.
struct LevelData {
  static void Register(platform::Registry& registry);

  std::string objective;
  int secsRequireToCompleteLevel = 0;                         // s on the level timer
  platform::Ref<platform::GameObject> levelObject;            // shown while the level plays
  platform::Ref<platform::GameObject> startPoint;             // where the player is created
  std::vector<platform::Ref<platform::GameObject>> checkPoints;  // reached in this order
};

}  // namespace Kestrel
