#include "platform/physics/Pose.h"

#include "platform/core/Transform.h"

namespace platform {

Pose WorldPose(const Transform& transform) { return {transform.position(), transform.rotation()}; }

}  // namespace platform
