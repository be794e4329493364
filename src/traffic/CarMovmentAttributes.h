#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// How a traffic vehicle moves along its path.
struct CarMovmentAttributes {
  float waitBeforeMove = 1.0f;  // s before an enemy vehicle starts by itself
  float Speed = 10.0f;          // m/s, follower speed while moving
  float EscapeSpeed = 20.0f;    // m/s, follower speed while escaping

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
