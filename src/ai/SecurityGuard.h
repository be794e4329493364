#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class NavAgent;
class PathFollower;
class Registry;
struct RaycastHit;
}  // namespace platform

namespace Prowler {

// A guard of a stealth mission: walks its waypoint path (Patrol) or stands at its post, carries
// a detection cone (the child "DetectionLight") and a bust camera (the child "DetectionCam",
// shown when it busts the hero). Alerted by a noise, a dead body or a camera sighting, it runs to
// where the hero stood and aims on arrival; a look-around orbits it about that spot. One shot of
// its health or more kills it; the body stays where it fell for other cones to find.
class SecurityGuard : public platform::Component {
 public:
  enum class GuardDutyType : int { SecurityPost = 0, Patrol = 1 };
  enum class GuardMode : int { Arrest = 0, Attack = 1, Ignore = 2 };  // Ignore: the cone is off
  enum class GuardState : int { Normal = 0, Alerted = 1, Dead = 2 };

  static constexpr float kLookAroundStep = 15.0f;      // degrees per look-around step
  static constexpr float kLookAroundTurn = 361.0f;     // degrees after which the look-around ends
  static constexpr float kLookAroundInterval = 0.1f;   // s between look-around steps
  static constexpr float kLookAroundPause = 1.0f;      // s held at the end of a look-around
  static constexpr float kSplashLifetime = 2.0f;       // s a blood splash stays
  static constexpr float kRemainsDelay = 2.0f;         // s from death to removing its mover and sound
  static constexpr float kAlertedSpeedFactor = 2.0f;   // path speed of an alerted guard, × animation speed

  GuardDutyType DutyType = GuardDutyType::SecurityPost;
  GuardMode Mode = GuardMode::Arrest;
  GuardState State = GuardState::Normal;
  float Health = 1.0f;
  float WaitAtStart = 0.0f;  // s before the duty starts
  platform::TemplateRef BloodSplash;
  std::shared_ptr<platform::AudioClip> DamageSound;
  std::shared_ptr<platform::AudioClip> DeathSound;
  std::shared_ptr<platform::AudioClip> AlertSound;
  bool isDead = false;
  // The hero's scene-object name; a scene whose hero carries another name says so here.
  std::string HeroName = "TPS";

  // Found on the guard's own object and children when it is shown (run time).
  platform::Ref<platform::AudioSource> Sound;
  platform::Ref<platform::PathFollower> SplineAgent;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> DetectionCam;
  platform::Ref<platform::GameObject> DetectionLight;
  platform::Ref<platform::NavAgent> navagent;
  glm::vec3 playerPosition{0.0f};  // where the hero stood when the guard was alerted
  bool BustedPlayer = false;       // has busted, or is aiming at, the hero; never cleared
  bool oneTimeOnly = true;         // the aim on arriving at the hero has not happened yet

  // A noise, a dead body or a camera sighting: runs to the hero's position.
  void Alert();
  // Stops and orbits about where the hero was last seen, then goes back to its duty.
  void LookForPlayer();
  // Stops and aims at the hero.
  void LookAtPlayer();
  // The guard's own cone saw the hero: stops, aims, hides the cone and shows DetectionCam.
  void Busted();
  void ApplyDamage(float Damage, const platform::RaycastHit& hit);

  [[nodiscard]] bool IsAlive() const { return !isDead; }
  [[nodiscard]] platform::GameObject* Hero() const;

  static void Register(platform::Registry& registry);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void LookUp();
  using AnimationFlag = std::pair<const char*, bool>;
  // The four movement flags of the animation controller at once.
  void SetAnimation(bool idle, bool walking, bool running, bool firing);
  void SetFlags(std::initializer_list<AnimationFlag> flags);
  void StopPathFollower();
  void StopAgent();
  void TurnTo(glm::vec3 point);
  void PlayOnce(const std::shared_ptr<platform::AudioClip>& clip);
  [[nodiscard]] bool HasWalkablePath() const;
  [[nodiscard]] float AnimationSpeed() const;
  void Die();

  platform::Routine StartGuardDuty();
  platform::Routine LookAround();

  platform::RoutineHandle lookAround_;
  bool runningToHero_ = false;  // Alert sent the agent to the hero; the arrival aim is due
};

}  // namespace Prowler
