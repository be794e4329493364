#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class Transform;

// A rigid placement: where something stands and how it is turned.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  // The point `local` of this pose's frame, in the frame this pose is given in.
  [[nodiscard]] glm::vec3 Apply(glm::vec3 local) const noexcept { return position + rotation * local; }
  [[nodiscard]] Pose operator*(const Pose& inner) const noexcept {
    return {Apply(inner.position), rotation * inner.rotation};
  }
  [[nodiscard]] Pose Inverse() const noexcept {
    const glm::quat inverse = glm::inverse(rotation);
    return {inverse * -position, inverse};
  }

  friend bool operator==(const Pose&, const Pose&) = default;
};

// The world placement of an object.
[[nodiscard]] Pose WorldPose(const Transform& transform);

}  // namespace platform
