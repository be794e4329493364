/*
 * Derives world sizes for a capsule lying along any object axis. bounds() measures the scale from
 * the columns of the world matrix, while shape() takes it from ObjectScale(); both clamp the
 * direction and never let the length fall below the diameter.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"

namespace platform {

Bounds CapsuleCollider::bounds() const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const int axis = std::clamp(direction, 0, 2);
  const glm::vec3 axisVector(toWorld[axis]);
  const float axisScale = glm::length(axisVector);
  // The remainder wraps round to the two other axes: for axis 2 they are 0 and 1. A column's
  // length is the scale along that axis.
  const float sideScale = std::max(glm::length(glm::vec3(toWorld[(axis + 1) % 3])),
                                   glm::length(glm::vec3(toWorld[(axis + 2) % 3])));
  const float worldRadius = std::abs(radius) * sideScale;
  // Radius 0.5 with height 0.6 would give a half-height of 0.3, less than the end ball, so it is
  // raised to 0.5.
  const float worldHalfHeight = std::max(std::abs(height) * axisScale * 0.5f, worldRadius);
  // The box around the two end balls, whose centres lie on the axis.
  const glm::vec3 axisUnit = axisScale > 0.0f ? axisVector / axisScale : glm::vec3(0.0f);
  const glm::vec3 extents = glm::abs(axisUnit) * (worldHalfHeight - worldRadius) + worldRadius;
  return Bounds{glm::vec3(toWorld * glm::vec4(center, 1.0f)), extents * 2.0f};
}

VolumeShape CapsuleCollider::shape() const {
  const glm::vec3 lossy = ObjectScale();
  // Sizes use the unsigned scale, while ScaledShape() is given the signed one.
  const glm::vec3 scale = glm::abs(lossy);
  const int axis = std::clamp(direction, 0, 2);
  VolumeShape solid = ScaledShape(VolumeShape::Kind::Capsule, lossy);
  solid.axis = axis;
  solid.radius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // With scale (2, 3, 1), direction 1, radius 0.5 and height 2, the radius becomes 1 and the
  // height 6.
  solid.height = std::max(std::abs(height) * scale[axis], 2.0f * solid.radius);
  return solid;
}

void CapsuleCollider::Register(Registry& registry) {
  registry.Component<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

}  // namespace platform
