#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/VolumeShape.h"

namespace platform {

// A volume's Bullet shape, centred on its own origin, with the data the shape refers to.
struct BulletShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;  // the faces of a hollow mesh
};

// Builds the Bullet shape for a volume. A hollow mesh can only stand still, so for a `movable`
// volume it becomes its convex hull.
[[nodiscard]] BulletShape BuildBulletShape(const VolumeShape& shape, bool movable);

}  // namespace platform
