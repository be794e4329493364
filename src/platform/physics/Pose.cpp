/*
 * Reads an object's world pose; without a parent the local values already are the world ones.
 */
#include "platform/physics/Pose.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {

Pose WorldPose(const Transform& transform) {
  if (!transform.gameObject().parent()) return {transform.localPosition(), transform.localRotation()};
  return {transform.position(), transform.rotation()};
}

}  // namespace platform
