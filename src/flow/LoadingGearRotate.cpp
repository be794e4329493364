#include "flow/LoadingGearRotate.h"

#include "platform/core/Engine.h"
#include "platform/ui/Tween.h"

namespace Prowler {

void LoadingGearRotate::Register(platform::Registry& r) {
  r.Component<LoadingGearRotate>("Prowler::LoadingGearRotate")
      .Field("duration", &LoadingGearRotate::duration)
      .Field("rotation", &LoadingGearRotate::rotation);
}

// A turn of no length would jump a whole turn every frame, so such a gear stands still.
void LoadingGearRotate::Start() {
  if (duration <= 0.0f || rotation == 0) return;
  platform::Tween::RotateAround(gameObject(), glm::vec3(0.0f, 0.0f, 1.0f), static_cast<float>(rotation), duration)
      .SetEase(platform::Ease::Linear)
      .SetLoopClamp();
}

}  // namespace Prowler
