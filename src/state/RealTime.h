#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Time unaffected by the game time scale: seconds since start and the last frame's duration.
class RealTime {
 public:
  static float time();
  static float deltaTime();
  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
