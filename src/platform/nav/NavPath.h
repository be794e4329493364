#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace platform {

// How far a path gets: to its goal, to the reachable point nearest the goal, or nowhere (an end
// is off the surface).
enum class NavPathStatus { Complete, Partial, Invalid };

// A path over the navigation surface: its corners from start to end, both included.
struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;
};

// A point found on the navigation surface and its distance from the point asked about (m).
struct NavHit {
  glm::vec3 position{0.0f};
  float distance = 0.0f;
};

}  // namespace platform
