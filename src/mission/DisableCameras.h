#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Switches off the security cameras of a stealth mission: their detection volumes, the objects
// tagged "cctvcollider", are hidden, so the cameras see no one.
class DisableCameras : public platform::Component {
 public:
  static constexpr const char* kCameraConeTag = "cctvcollider";

  void StopCameras();

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
