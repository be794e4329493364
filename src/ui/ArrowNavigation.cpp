/*
 * Points the arrow at the nearest enemy by splitting the work between a slow search and a cheap
 * per-frame update. A routine calls FindEnemy, which stores the nearest enemy and the count of
 * near ones; Update merely reads these two results. Start decides whether the searches run at all,
 * and OnEnable restarts them after a hide.
 */
#include "ui/ArrowNavigation.h"

#include <glm/glm.hpp>

#include "ai/EnemyAI.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/packages/OffScreenMarker.h"
#include "player/PowerIndicator.h"
#include "state/GameConstants.h"

namespace Prowler {

void ArrowNavigation::Register(platform::Registry& r) {
  r.Component<ArrowNavigation>("Prowler::ArrowNavigation")
      .Field("_trans", &ArrowNavigation::_trans)
      .Field("number", &ArrowNavigation::number)
      .Field("_Jump", &ArrowNavigation::_Jump)
      .Method("FindEnemy", &ArrowNavigation::FindEnemy);
}

void ArrowNavigation::Start() {
  if (platform::Engine::Instance().prefs().GetInt(GameConstants::DemoPref, 0) == 0) {
    gameObject().SetActive(false);
    return;
  }
  // Set after the tutorial check, so a pointer hidden there starts no searches if shown later. The
  // first search comes 3.5 + 1 = 4.5 s after this.
  searching_ = true;
  StartRoutine(FindEnemyHandler(kFirstWait + kPeriod));
}

void ArrowNavigation::OnEnable() {
  // Hiding stops the routine; shown again (the hero back out of the car) the searches go on.
  if (searching_) StartRoutine(FindEnemyHandler(0.0f));
}

platform::Routine ArrowNavigation::FindEnemyHandler(float firstWait) {
  if (firstWait > 0.0f) co_await platform::WaitSeconds(firstWait);
  for (;;) {
    FindEnemy();
    co_await platform::WaitSeconds(kPeriod);
  }
}

void ArrowNavigation::FindEnemy() {
  number = 0;
  platform::GameObject* nearest = nullptr;
  float best = kFarthest;
  const glm::vec3 here = transform().position();
  for (EnemyAI* enemy : platform::Engine::Instance().FindObjectsOfType<EnemyAI>()) {
    platform::GameObject& body = enemy->gameObject();
    // Each marker goes off here and the nearest one's comes back on after the loop, so no earlier
    // choice stays marked.
    if (auto* marker = body.GetComponent<platform::OffScreenMarker>()) marker->SetEnabled(false);
    const float distance = glm::distance(here, body.transform().position());
    if (distance < best) {
      best = distance;
      nearest = &body;
    }
    // Enemies at 30, 60 and 90 m give 2, which is not above kCrowd; one more at 70 m gives 3 and
    // turns the indicator on.
    if (distance < kNear) ++number;
  }
  _trans = nearest;
  if (nearest)
    if (auto* marker = nearest->GetComponent<platform::OffScreenMarker>()) marker->SetEnabled(true);
}

void ArrowNavigation::Update() {
  if (const platform::GameObject* enemy = _trans.Get()) transform().LookAt(enemy->transform().position());
  if (PowerIndicator* indicator = _Jump.Get(); indicator && indicator->enabled() != (number > kCrowd))
    indicator->SetEnabled(number > kCrowd);
}

}  // namespace Prowler
