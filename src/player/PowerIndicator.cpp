/*
 * Runs an endless scale pulse on its object while enabled.
 */
#include "player/PowerIndicator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Tween.h"

namespace Prowler {

void PowerIndicator::Register(platform::Registry& r) { r.Component<PowerIndicator>("Prowler::PowerIndicator"); }

void PowerIndicator::OnEnable() {
  platform::Tween::Scale(gameObject(), glm::vec3(kPulseScale), kPulseSeconds).SetLoopPingPong();
}

// The tween goes first, or it could overwrite the reset; the reset lets the next pulse start from
// 1.
void PowerIndicator::OnDisable() {
  platform::Tween::Cancel(gameObject());
  transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Prowler
