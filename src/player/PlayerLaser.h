#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class Button;
class Image;
class LineRenderer;
class OnScreenButton;
class Registry;
}  // namespace platform

namespace Prowler {

class PlayerWeapon;

// The hero's aiming and grappling beam. Four times a second it casts the main camera's forward
// ray: an "Enemy" under the crosshair tints it green and arms the grab button (in survival mode
// it also holds the fire buttons); anything else tints it red. The grab pulls in and kills the
// enemy, or wrecks the traffic car, that the ray meets.
class PlayerLaser : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Animator> animator;  // the hero's own when unset
  platform::Ref<platform::GameObject> start;
  platform::Ref<platform::LineRenderer> line;
  platform::Ref<platform::GameObject> particals;
  platform::Ref<platform::GameObject> GamePlayer;  // turned toward the grab point
  int mask = ~(1 << 2);                            // layers the aiming ray hits
  int length = 350;                                // m
  bool shooting = false;
  bool LaserAttack = false;
  platform::Ref<platform::GameObject> Hand;
  platform::Ref<platform::Image> CrossHair;
  platform::Ref<platform::GameObject> _rope;         // the grab button's pulsing indicator
  platform::Ref<platform::Button> _ropebtn;          // the grab button
  platform::Ref<platform::GameObject> StartPoint;
  platform::Ref<platform::OnScreenButton> ShootBtn;
  platform::Ref<PlayerWeapon> BallShoot;
  platform::Ref<platform::GameObject> BallShootBtn;
  glm::vec3 end{0.0f};  // last grab point

  static constexpr float kAimPeriod = 0.25f;  // s between aim checks
  static constexpr float kRopeTime = 1.0f;    // s the rope shows
  static constexpr float kGunHidden = 3.0f;   // s the hero's gun model is hidden after a grab

  void ShootLaser(bool shoot);
  void ShootGun(bool shoot);
  void ThrowRope();
  // The grab of what the camera ray meets.
  void ShootingEvent();
  void Stop();
  void EnableGun();
  void OnKickButtonDownEvent();
  // One aim check (the watch runs it every kAimPeriod seconds).
  void AimCheck();
  // The grab button as the player presses it: a rope and a grab while it is armed.
  void Grapple();

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetAim(bool onEnemy, bool hit);
  void TurnToward(glm::vec3 point);
  void Throw();
};

}  // namespace Prowler
