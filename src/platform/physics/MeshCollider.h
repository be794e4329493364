#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace platform {

// A volume shaped like a mesh. Meshes are not loaded, so the shape is the box that would enclose
// the mesh: `meshSize` around `center`.
class MeshCollider : public Collider {
 public:
  bool convex = false;       // treated as its convex hull, as a volume on a moving body must be
  glm::vec3 meshSize{1.0f};  // full edge lengths of the mesh's box, local units

  [[nodiscard]] Bounds bounds() const override { return BoxBounds(meshSize); }
  // A convex mesh is the hull of its box; any other is the box's hollow surface, which only a
  // static volume can be (on a body or as a trigger it counts as convex).
  [[nodiscard]] VolumeShape shape() const override;

  static void Register(Registry& registry);
};

}  // namespace platform
