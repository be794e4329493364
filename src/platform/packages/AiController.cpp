/*
 * Drives a character that hunts a target by ground distance: it halts from chaseDistance outwards,
 * chases down to attackDistance, and closer than that faces the target and strikes whenever the
 * cooldown has run out. Movement goes through the object's NavAgent when that is active, otherwise
 * straight towards the target. isChasing links Chase and Halt, so a path is requested at the start
 * and cleared once at the end.
 */
#include "platform/packages/AiController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Messages.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/Steering.h"

namespace platform {

namespace {
constexpr const char* kDefaultTargetTag = "Player";
constexpr float kRetargetDistance = 0.5f;  // m the target may move before the agent is sent anew
}  // namespace

void AiController::Register(Registry& registry) {
  registry.Component<AiController>("AiController")
      .Base<CharacterHealth>()
      .Field("target", &AiController::target)
      .Field("chaseDistance", &AiController::chaseDistance)
      .Field("attackDistance", &AiController::attackDistance)
      .Field("moveSpeed", &AiController::moveSpeed)
      .Field("attackDamage", &AiController::attackDamage)
      .Field("attackInterval", &AiController::attackInterval)
      .Field("attackCooldown", &AiController::attackCooldown)
      .Field("isChasing", &AiController::isChasing);
}

GameObject* AiController::CurrentTarget() {
  if (!target) target = Engine::Instance().FindWithTag(kDefaultTargetTag);
  return target.Get();
}

void AiController::Update() {
  if (isDead) return;
  attackCooldown = std::max(attackCooldown - Time::deltaTime(), 0.0f);
  NavAgent* agent = GetComponent<NavAgent>();
  if (agent && !agent->isActiveAndEnabled()) agent = nullptr;
  GameObject* hunted = CurrentTarget();
  const glm::vec3 here = transform().position();
  // Without a target the distance is infinite, so the first test below halts and returns; past it,
  // hunted is never null.
  const float distance = hunted ? GroundDistance(here, hunted->transform().position()) : mathf::kInfinity;
  if (distance >= chaseDistance) {
    Halt(agent);
    return;
  }
  if (distance >= attackDistance) {
    Chase(*hunted, agent);
    return;
  }
  Halt(agent);
  const glm::vec3 there = hunted->transform().position();
  transform().LookAt(glm::vec3(there.x, here.y, there.z));
  if (attackCooldown <= 0.0f) Strike(*hunted);
}

void AiController::Chase(GameObject& hunted, NavAgent* agent) {
  const bool starting = !isChasing;
  isChasing = true;
  const glm::vec3 goal = hunted.transform().position();
  if (!agent) {
    float step = moveSpeed * Time::deltaTime();
    MoveToward(transform(), glm::vec3(goal.x, transform().position().y, goal.z), step);
    return;
  }
  agent->isStopped = false;
  // Avoids replanning every frame: a target 0.3 m from the last destination keeps the path, one
  // 0.6 m away gets a new one.
  if (starting || Distance(agent->destination(), goal) > kRetargetDistance)
    agent->SetDestination(goal);
}

void AiController::Halt(NavAgent* agent) {
  // Cleared only when a chase ends, so a path given by other code while idle is left alone.
  if (isChasing && agent) agent->ResetPath();
  isChasing = false;
}

void AiController::Strike(GameObject& hunted) {
  attackCooldown = attackInterval;
  SendMessageUpwards(hunted, "TakeDamage", DamageInfo{attackDamage, Ref<GameObject>(hunted)}.ToValue());
}

// Update returns at once when dead, so the chase has to be ended here.
void AiController::OnDeath() { Halt(GetComponent<NavAgent>()); }

}  // namespace platform
