#pragma once

#include <glm/glm.hpp>

namespace platform {

// The solid a volume gives the physics world, measured in world units along its object's axes
// (its object's scale applied). Two equal descriptions build the same solid, which is how the
// world notices a size, scale or convex change.
struct VolumeShape {
  enum class Kind {
    Box,         // halfExtents
    Sphere,      // radius
    Capsule,     // radius, height, axis
    ConvexMesh,  // the convex hull of a mesh (its box stand-in): halfExtents
    Mesh,        // the surface of a mesh (its box stand-in): halfExtents; hollow, static volumes only
  };

  Kind kind = Kind::Box;
  glm::vec3 halfExtents{0.5f};  // m
  float radius = 0.5f;          // m
  float height = 2.0f;          // m, end to end, never less than 2 × radius
  int axis = 1;                 // 0 = X, 1 = Y, 2 = Z
  glm::vec3 center{0.0f};       // the solid's centre from the object's origin along its axes, m

  friend bool operator==(const VolumeShape&, const VolumeShape&) = default;
};

}  // namespace platform
