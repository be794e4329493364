/*
 * Describes a ball for its world bounds and for the physics solid, in both cases using the
 * absolute radius times the largest scale factor.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"

namespace platform {

Bounds SphereCollider::bounds() const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  // The lengths of the matrix columns are the scale factors of the axes. Scale (1, 3, 2) with
  // radius 0.5 gives a box 3 wide on each axis.
  const float scale = std::max({glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                                glm::length(glm::vec3(toWorld[2]))});
  return Bounds{glm::vec3(toWorld * glm::vec4(center, 1.0f)), glm::vec3(2.0f * std::abs(radius) * scale)};
}

VolumeShape SphereCollider::shape() const {
  const glm::vec3 lossy = ObjectScale();
  const glm::vec3 scale = glm::abs(lossy);
  VolumeShape solid = ScaledShape(VolumeShape::Kind::Sphere, lossy);
  solid.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
  return solid;
}

void SphereCollider::Register(Registry& registry) {
  registry.Component<SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Field("radius", &SphereCollider::radius);
}

}  // namespace platform
