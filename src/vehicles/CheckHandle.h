#pragma once

#include "platform/core/Component.h"

namespace platform {
class Collider;
class Registry;
}  // namespace platform

namespace Prowler {

// A trigger volume on the hero that offers the get-in-vehicle button while it overlaps a car's
// door-handle volume (tagged "HandleTrigger"); in the first play it also swaps the camera hint
// for the shoot hint of the hero tutorial.
class CheckHandle : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<CheckHandle> instance;  // the last one created

  bool inRadius = true;  // while false the button stays hidden
  platform::Ref<platform::GameObject> GetInButton;    // the vehicle-entry controller's button
  platform::Ref<platform::GameObject> CamTutorial;    // the hero tutorial's camera hint
  platform::Ref<platform::GameObject> ShootTutorial;  // the hero tutorial's shoot hint

 protected:
  void Awake() override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace Prowler
