#pragma once

#include <string>
#include <vector>

namespace platform {
class Registry;
}

namespace MyCarAI {

// What an opponent car would look out for. Configuration only: the state machine reads none of it.
struct DetectionAttributes {
  std::vector<std::string> TagsToDetect;
  float fieldOfView = 95.0f;              // degrees
  float DetectionDetectDistance = 5.0f;   // m

  static void Register(platform::Registry& registry);
};

}  // namespace MyCarAI
