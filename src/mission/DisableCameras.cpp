/*
 * Looks up objects by tag when called and deactivates each one found.
 */
#include "mission/DisableCameras.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace Prowler {

void DisableCameras::Register(platform::Registry& r) {
  r.Component<DisableCameras>("Prowler::DisableCameras").Method("StopCameras", &DisableCameras::StopCameras);
}

void DisableCameras::StopCameras() {
  // The search runs anew on each call, and finding nothing is harmless.
  for (platform::GameObject* cone : platform::Engine::Instance().FindGameObjectsWithTag(kCameraConeTag))
    cone->SetActive(false);
}

}  // namespace Prowler
