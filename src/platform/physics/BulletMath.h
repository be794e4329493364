/*
 * Copies vectors, rotations and poses component by component between the two libraries, without
 * changing axes or units.
 */
#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Conversions between the engine's glm values and Bullet's.
namespace platform::bullet {

[[nodiscard]] inline btVector3 ToBt(glm::vec3 v) noexcept { return {v.x, v.y, v.z}; }
[[nodiscard]] inline glm::vec3 ToGlm(const btVector3& v) noexcept { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last and glm's takes it first, so the two quaternion conversions
// list their components in different orders.
[[nodiscard]] inline btQuaternion ToBt(glm::quat q) noexcept { return {q.x, q.y, q.z, q.w}; }
[[nodiscard]] inline glm::quat ToGlm(const btQuaternion& q) noexcept { return {q.w(), q.x(), q.y(), q.z()}; }
[[nodiscard]] inline btTransform ToBt(glm::vec3 position, glm::quat rotation) noexcept {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace platform::bullet
