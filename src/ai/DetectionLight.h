#pragma once

#include "platform/core/Component.h"

namespace platform {
class Collider;
class GameObject;
class Registry;
}  // namespace platform

namespace Prowler {

class SecurityCamera;
class SecurityGuard;

// The detection cone of a guard or a camera: a trigger volume in front of it. The hero entering
// it is seen when a straight line from the cone to the hero is clear: a guard's cone busts the
// hero, a camera's calls the first living patrol guard. A dead guard's body entering it raises
// the alarm, once per cone. Nothing is noticed before the game has started.
class DetectionLight : public platform::Component {
 public:
  static constexpr float kSightRange = 30.0f;  // m
  static constexpr float kSightRise = 0.3f;    // m above the hero's feet the line aims at

  bool DetectedBody = false;  // this cone has reported a dead body

  static void Register(platform::Registry& registry);

 protected:
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  void SeeHero(platform::GameObject& hero, SecurityGuard* guard, SecurityCamera* camera);
  void HeroInSight(SecurityGuard* guard);
  void ReportBody(SecurityGuard* guard);
};

}  // namespace Prowler
