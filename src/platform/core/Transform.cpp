/*
 * Keeps an object's position, rotation and scale relative to its parent and derives world values
 * from them by walking up the parents on each call, with nothing cached here. World setters
 * convert into the current parent's space before they store, so their result holds only until an
 * ancestor moves. The hierarchy itself belongs to the GameObjects: parent and child lookups go
 * through the owner, and reordering or reparenting moves the owning pointer between lists.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace platform {

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = EulerToQuat(degrees); }

// Applied right to left: scale, then rotation, then translation, then the parent's matrix. With
// scale 2, no rotation and position (1, 0, 0), the local point (1, 0, 0) lands on (3, 0, 0).
glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

// Needs a nonzero scale on each axis up to the root, since a zero scale has no inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The local position is a point in the parent's space, so the parent's scale and rotation affect
// it too.
glm::vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  Transform* p = parent();
  return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

// Multiplies axis by axis and leaves rotation out, so it is exact only while no rotated child sits
// under an unevenly scaled parent. A parent of (2, 1, 1) and a child of (3, 1, 1) give (6, 1, 1).
glm::vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 p) {
  Transform* parentTransform = parent();
  localPosition_ = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
}

// Takes the parent's rotation off the left: under a parent turned 90 degrees about y, a world turn
// of 120 degrees is stored as 30. Normalizing keeps rounding from building up over repeated calls.
void Transform::SetRotation(glm::quat q) {
  Transform* p = parent();
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
}

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::SetForward(glm::vec3 direction) { SetRotation(LookRotation(direction)); }

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Rotation only, so the length of the direction is kept whatever the scale.
glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return rotation() * d; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

// The w of 0 drops the translation but keeps scale and rotation, unlike TransformPoint with its w
// of 1.
glm::vec3 Transform::TransformVector(glm::vec3 v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 v) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

// In Self space the offset is turned but not scaled, so a move of 1 covers one world unit even
// under a scaled parent.
void Transform::Translate(glm::vec3 offset, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

// Multiplying on the right turns about the object's own axes, and on the left about the world's.
// The first needs no parent, so it can change the local rotation directly.
void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
  glm::quat delta = EulerToQuat(eulerDegrees);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
  glm::quat delta = AngleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

// Swings the offset from the point and turns the object by the same amount. About (1, 0, 0), half
// a turn around y takes (3, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  glm::quat delta = AngleAxis(degrees, axis);
  SetPosition(point + delta * (position() - point));
  SetRotation(delta * rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 direction = target - position();
  // Closer than about a millionth of a unit there is no usable direction, so the rotation stays as
  // it is.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) { LookAt(target.position(), worldUp); }

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = owner_.children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[static_cast<std::size_t>(index)]->transform();
}

// Takes the first matching child at each step and does not go back: if two children are named A
// and only the second has a B, "A/B" finds nothing. Children being destroyed are passed over, and
// an empty path gives null rather than this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (current && !path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : current->owner_.children())
      if (child->name() == part && !child->IsDestroying()) {
        next = &child->transform();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

// Goes depth first: a child's whole subtree is searched before its next sibling, so a deep match
// can win over a shallower one.
Transform* Transform::FindDeep(std::string_view name) const {
  for (const auto& child : owner_.children()) {
    if (child->name() == name && !child->IsDestroying()) return &child->transform();
    if (Transform* found = child->transform().FindDeep(name)) return found;
  }
  return nullptr;
}

std::vector<Transform*> Transform::Descendants(bool includeSelf) const {
  std::vector<Transform*> out;
  if (includeSelf) out.push_back(const_cast<Transform*>(this));
  for (const auto& child : owner_.children()) {
    auto below = child->transform().Descendants(true);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants as the new parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject* p = owner_.parent();
  if (!p) return 0;
  const auto& siblings = p->children();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* p = owner_.parent();
  if (!p) return;
  auto& siblings = p->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &owner_; });
  if (it == siblings.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  // Clamped after the removal, so the index counts positions among the other siblings: moving A to
  // 1 in A, B, C gives B, A, C, and any larger index puts it last.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* oldParent = owner_.parent();
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == oldParent) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // a cycle would orphan the subtree
  Scene* scene = owner_.scene();
  if (!scene && !(oldParent && target)) return;  // a detached tree has no root list to move into

  // The placement under the new parent is set before the move, so that the OnEnable or OnDisable
  // calls the move makes already see it.
  glm::vec3 newPosition = localPosition_;
  glm::quat newRotation = localRotation_;
  glm::vec3 newScale = localScale_;
  // World values are read while the old parent still applies; after the release they would mean
  // something else. When the world placement need not stay, the local values carry over unchanged.
  if (worldPositionStays) {
    newPosition = newParent ? newParent->InverseTransformPoint(position()) : position();
    newRotation = glm::normalize(newParent ? glm::inverse(newParent->rotation()) * rotation() : rotation());
    glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    // The lower bound keeps a zero parent scale from dividing by zero. A world scale of 6 under a
    // parent of 2 becomes 3.
    newScale = lossyScale() / glm::max(parentScale, glm::vec3(1e-6f));
  }
  // Ownership passes through `self`, from the old parent or the scene's root list to the new
  // place. If nothing was released, the placement stays untouched.
  std::unique_ptr<GameObject> self = oldParent ? oldParent->ReleaseChild(owner_) : scene->ReleaseRoot(owner_);
  if (!self) return;
  localPosition_ = newPosition;
  localRotation_ = newRotation;
  localScale_ = newScale;
  if (target) {
    target->AdoptChild(std::move(self));
  } else {
    scene->AttachRoot(std::move(self));
  }
}

}  // namespace platform
