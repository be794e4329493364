#pragma once

#include <vector>

#include "platform/nav/NavBox.h"

namespace platform {

// What a navigation surface is baked from, in world space.
struct NavGeometry {
  std::vector<NavBox> walkables;  // solid boxes whose gently sloped faces (the top) are walkable
  std::vector<NavBox> obstacles;  // solid boxes whose footprint is cut out of the surface
};

}  // namespace platform
