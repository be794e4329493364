/*
 * Passes an agent's orders to the navigation system and reads the results back from the crowd.
 * Enabling enlists the agent with the system, and disabling or destroying it dismisses it; between
 * the two, calls go through system_ and the crowd entry at crowdIndex_. The queries combine the
 * crowd agent's target state with the destination flags kept here. Off the surface crowdAgent()
 * returns null, which the queries that use it check first.
 */
#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCrowd.h>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavSystem.h"

namespace platform {

namespace {
constexpr float kArrivalTolerance = 0.01f;  // m: this close to the end of its path an agent has arrived
}  // namespace

void NavAgent::Register(Registry& registry) {
  registry.Enum<NavPathStatus>("NavPathStatus", {{"Complete", NavPathStatus::Complete},
                                                 {"Partial", NavPathStatus::Partial},
                                                 {"Invalid", NavPathStatus::Invalid}});
  registry.Component<NavAgent>("NavAgent")
      .Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("isStopped", &NavAgent::isStopped)
      .Method("SetDestination", &NavAgent::SetDestination)
      .Method("ResetPath", &NavAgent::ResetPath)
      .Method("Warp", &NavAgent::Warp)
      .Method("destination", &NavAgent::destination)
      .Method("hasPath", &NavAgent::hasPath)
      .Method("remainingDistance", &NavAgent::remainingDistance)
      .Method("pathPending", &NavAgent::pathPending)
      .Method("isOnNavMesh", &NavAgent::isOnNavMesh)
      .Method("velocity", &NavAgent::velocity)
      .Method("pathStatus", &NavAgent::pathStatus);
}

// Covers destruction while still enlisted; with system_ null there is nothing to leave.
NavAgent::~NavAgent() {
  if (system_) system_->Dismiss(*this);
}

void NavAgent::OnEnable() {
  // Without a running engine or a navigation system the agent simply stays unenlisted.
  Engine* engine = Engine::TryInstance();
  if (NavSystem* system = engine ? engine->GetSystem<NavSystem>() : nullptr) system->Enlist(*this);
}

void NavAgent::OnDisable() {
  if (system_) system_->Dismiss(*this);
  // Both flags are cleared so that enabling the agent again does not bring back an old destination
  // or its failure.
  hasDestination_ = false;
  destinationUnreachable_ = false;
}

const dtCrowdAgent* NavAgent::crowdAgent() const {
  return isOnNavMesh() ? system_->crowd()->getAgent(crowdIndex_) : nullptr;
}

// Uses v = sqrt(2 * a * d), the highest speed from which deceleration a halts within d metres.
// With speed 3.5, acceleration 8, no stopping distance and 0.5 m left, the room is 0.49 m and the
// result 2.8 m/s.
float NavAgent::CrowdSpeed() const noexcept {
  if (isStopped) return 0.0f;
  const float top = std::max(0.0f, speed);
  if (!hasDestination_) return top;
  const float brakingRoom = pathLeft_ - std::max(stoppingDistance, kArrivalTolerance);
  if (brakingRoom <= 0.0f) return 0.0f;
  return std::min(top, std::sqrt(2.0f * std::max(0.0f, acceleration) * brakingRoom));
}

bool NavAgent::SetDestination(glm::vec3 target) { return isOnNavMesh() && system_->RequestMove(*this, target); }

void NavAgent::ResetPath() {
  if (system_) system_->ResetMove(*this);
}

bool NavAgent::Warp(glm::vec3 position) { return system_ && system_->Warp(*this, position); }

glm::vec3 NavAgent::destination() const { return hasDestination_ ? destination_ : transform().position(); }

bool NavAgent::hasPath() const {
  const dtCrowdAgent* a = crowdAgent();
  return a && hasDestination_ && a->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavAgent::remainingDistance() const {
  const dtCrowdAgent* a = crowdAgent();
  // Pending is tested before hasPath(), which is also false while planning; the other order would
  // report 0, as if the agent had arrived.
  if (!a || pathPending()) return std::numeric_limits<float>::infinity();
  if (!hasPath()) return 0.0f;
  return system_->RemainingDistance(*this);
}

bool NavAgent::RemainingDistanceAtMost(float distance) const {
  const dtCrowdAgent* a = crowdAgent();
  // Mirrors the cases of remainingDistance(): an infinite distance is within the limit only if the
  // limit is infinite too.
  if (!a || pathPending()) return std::numeric_limits<float>::infinity() <= distance;
  if (!hasPath()) return 0.0f <= distance;
  return system_->RemainingDistanceAtMost(*this, distance);
}

bool NavAgent::pathPending() const {
  const dtCrowdAgent* a = crowdAgent();
  if (!a) return false;
  return a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 NavAgent::velocity() const {
  const dtCrowdAgent* a = crowdAgent();
  return a ? glm::vec3(a->vel[0], a->vel[1], a->vel[2]) : glm::vec3(0.0f);
}

NavPathStatus NavAgent::pathStatus() const {
  const dtCrowdAgent* a = crowdAgent();
  // A destination refused outright and one whose planning failed in the crowd both count as
  // invalid.
  if (!a || destinationUnreachable_ || (hasDestination_ && a->targetState == DT_CROWDAGENT_TARGET_FAILED))
    return NavPathStatus::Invalid;
  // The corridor ends in a different polygon from the requested one, so the path leads only part
  // of the way.
  if (hasDestination_ && a->targetState == DT_CROWDAGENT_TARGET_VALID && a->corridor.getLastPoly() != a->targetRef)
    return NavPathStatus::Partial;
  return NavPathStatus::Complete;
}

}  // namespace platform
