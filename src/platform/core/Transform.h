#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

enum class Space { Self, World };

// Placement of a GameObject: local position, rotation and scale relative to its parent. Every
// GameObject embeds exactly one; the hierarchy itself (parent, ordered children) lives in the
// GameObject, which owns its children. World values are computed from the parent chain on demand.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& gameObject() const noexcept { return owner_; }

  // Local placement.
  [[nodiscard]] glm::vec3 localPosition() const noexcept { return localPosition_; }
  [[nodiscard]] glm::quat localRotation() const noexcept { return localRotation_; }
  [[nodiscard]] glm::vec3 localScale() const noexcept { return localScale_; }
  void SetLocalPosition(glm::vec3 p) noexcept { localPosition_ = p; }
  void SetLocalRotation(glm::quat q) noexcept { localRotation_ = glm::normalize(q); }
  void SetLocalScale(glm::vec3 s) noexcept { localScale_ = s; }
  // Euler angles in degrees, applied z, then x, then y; read back in [0, 360).
  [[nodiscard]] glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  // World placement.
  [[nodiscard]] glm::vec3 position() const;
  [[nodiscard]] glm::quat rotation() const;
  [[nodiscard]] glm::vec3 eulerAngles() const;
  [[nodiscard]] glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 p);
  void SetRotation(glm::quat q);
  void SetEulerAngles(glm::vec3 degrees);
  void SetPositionAndRotation(glm::vec3 p, glm::quat q);

  [[nodiscard]] glm::vec3 forward() const;
  [[nodiscard]] glm::vec3 right() const;
  [[nodiscard]] glm::vec3 up() const;
  void SetForward(glm::vec3 direction);

  [[nodiscard]] glm::mat4 localToWorldMatrix() const;
  [[nodiscard]] glm::mat4 worldToLocalMatrix() const;
  [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 p) const;
  [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 p) const;
  // Directions are rotated only; vectors are rotated and scaled.
  [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 d) const;
  [[nodiscard]] glm::vec3 InverseTransformDirection(glm::vec3 d) const;
  [[nodiscard]] glm::vec3 TransformVector(glm::vec3 v) const;
  [[nodiscard]] glm::vec3 InverseTransformVector(glm::vec3 v) const;

  void Translate(glm::vec3 offset, Space space = Space::Self);
  // Rotates by Euler angles (z, x, y order) about its own axes or the world's.
  void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
  void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
  // Turns so that forward points at the target and up is as close to worldUp as possible.
  void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
  void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0});

  // Hierarchy (delegates to the owning GameObject).
  [[nodiscard]] Transform* parent() const;
  [[nodiscard]] Transform& root();
  [[nodiscard]] int childCount() const;
  [[nodiscard]] Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by "/".
  [[nodiscard]] Transform* Find(std::string_view path) const;
  // The first descendant with this name, depth first in hierarchy order.
  [[nodiscard]] Transform* FindDeep(std::string_view name) const;
  // This transform and every descendant, in hierarchy order.
  [[nodiscard]] std::vector<Transform*> Descendants(bool includeSelf = true) const;
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Moves this object under a new parent (nullptr: the scene root), keeping its world placement
  // unless told otherwise.
  void SetParent(Transform* newParent, bool worldPositionStays = true);

 private:
  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace platform
