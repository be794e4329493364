/*
 * Turns the wheel by a fixed step per frame, unscaled by time: 60 frames a second give 300
 * degrees.
 */
#include "traffic/EnemyWheelRotate.h"

#include "platform/core/Registry.h"

namespace Prowler {

void EnemyWheelRotate::Register(platform::Registry& r) { r.Component<EnemyWheelRotate>("Prowler::EnemyWheelRotate"); }

void EnemyWheelRotate::Update() {
  transform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), kDegreesPerFrame, platform::Space::Self);
}

}  // namespace Prowler
