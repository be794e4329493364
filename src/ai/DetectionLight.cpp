/*
 * Turns trigger contacts of a detection cone into calls on guards. The cone finds its owner among
 * its parents at each contact, so the same component serves a guard or a camera. A contact with
 * the player goes through a ray test in SeeHero before anyone reacts, while a dead guard's body
 * goes straight to ReportBody. Guards to call are looked up afresh in the scene each time, and the
 * only state kept is DetectedBody.
 */
#include "ai/DetectionLight.h"

#include <vector>

#include <glm/glm.hpp>

#include "ai/SecurityCamera.h"
#include "ai/SecurityGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

using GuardTest = bool (*)(const SecurityGuard&);

// The guards of the scene in the order of their tagged objects.
[[nodiscard]] std::vector<SecurityGuard*> Guards() {
  std::vector<SecurityGuard*> guards;
  for (platform::GameObject* object : platform::Engine::Instance().FindGameObjectsWithTag("SecurityGuard"))
    if (auto* guard = object->GetComponent<SecurityGuard>()) guards.push_back(guard);
  return guards;
}

// Returns the first guard in scene order that passes the test, or null. With except left null no
// guard is left out.
[[nodiscard]] SecurityGuard* FirstGuard(GuardTest test, const SecurityGuard* except = nullptr) {
  for (SecurityGuard* guard : Guards())
    if (guard != except && test(*guard)) return guard;
  return nullptr;
}

[[nodiscard]] bool GameManagerPresent() { return platform::Engine::Instance().Find("GameManager") != nullptr; }

}  // namespace

void DetectionLight::Register(platform::Registry& r) {
  r.Component<DetectionLight>("Prowler::DetectionLight").Field("DetectedBody", &DetectionLight::DetectedBody);
}

void DetectionLight::OnTriggerEnter(platform::Collider& other) {
  if (!GameConstants::isGameStarted) return;
  platform::GameObject& body = other.gameObject();
  auto* guard = GetComponentInParent<SecurityGuard>();
  auto* camera = GetComponentInParent<SecurityCamera>();
  if (body.CompareTag("Player")) {
    platform::Debug::Log("Player Enter Trigger");
    if (guard || camera) SeeHero(body, guard, camera);
    return;
  }
  auto* owner = body.GetComponentInParent<SecurityGuard>();
  // The flag is set before the manager is looked for, so the cone's single report is used up even
  // in a scene without a GameManager.
  if (owner && owner->isDead && !DetectedBody) {
    DetectedBody = true;
    platform::Debug::Log("*** Dead Body Detected");
    if (GameManagerPresent()) ReportBody(guard);
  }
}

void DetectionLight::SeeHero(platform::GameObject& hero, SecurityGuard* guard, SecurityCamera* camera) {
  const glm::vec3 from = transform().position();
  // Aims a little above the hero's origin, so that the ray does not end at floor level: an origin
  // at height 0 gives an aim height of 0.3.
  const glm::vec3 to = hero.transform().position() + glm::vec3{0.0f, kSightRise, 0.0f};
  // Trigger volumes (cones, zones, sensing spheres) do not block the view.
  const auto hit = platform::Physics::Raycast(from, to - from, kSightRange, platform::Physics::kDefaultRaycastLayers,
                                              platform::QueryTriggers::Ignore);
  if (!hit || !hit->gameObject()) return;
  platform::Debug::Log("Hit : " + hit->gameObject()->name());
  // Something else was struck first, so the hero is hidden; only a guard that is already alerted
  // still turns towards the player.
  if (!hit->gameObject()->CompareTag("Player")) {
    if (guard && guard->State == SecurityGuard::GuardState::Alerted) guard->LookAtPlayer();
    platform::Debug::Log("Player Detected");
    return;
  }
  if (guard) {
    HeroInSight(guard);
    return;
  }
  if (camera && GameManagerPresent()) {
    // Once the game is over, a camera calls nobody.
    if (GameConstants::isGameOver) return;
    if (SecurityGuard* called = FirstGuard([](const SecurityGuard& g) {
          return g.IsAlive() && g.DutyType == SecurityGuard::GuardDutyType::Patrol;
        })) {
      called->Alert();
      platform::Debug::Log("Alert Guard : " + called->name());
      return;
    }
  }
  platform::Debug::Log("Busted By Security Camera");
}

void DetectionLight::HeroInSight(SecurityGuard* guard) {
  guard->Busted();
  if (GameManagerPresent()) {
    // The guard that saw the hero is left out, so the call goes to a second living guard if there
    // is one.
    if (SecurityGuard* other = FirstGuard([](const SecurityGuard& g) { return g.IsAlive(); }, guard)) {
      other->LookAtPlayer();
      return;
    }
  }
  platform::Debug::Log("Busted By Security Guard");
}

void DetectionLight::ReportBody(SecurityGuard* guard) {
  if (guard) {
    guard->Alert();
    return;
  }
  // Reached for a cone without a guard, such as a camera's; guards already alerted are passed
  // over, so the call goes to a fresh one.
  if (SecurityGuard* called = FirstGuard([](const SecurityGuard& g) {
        return g.IsAlive() && g.State != SecurityGuard::GuardState::Alerted;
      })) {
    called->Alert();
    platform::Debug::Log("Alert Guard : " + called->name());
    return;
  }
  platform::Debug::Log("loopEnd");
}

}  // namespace Prowler
