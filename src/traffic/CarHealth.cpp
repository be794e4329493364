/*
 * Each frame between game start and game over, the bar is resized from the health of the car found
 * among its parents at start.
 */
#include "traffic/CarHealth.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "state/GameConstants.h"
#include "traffic/OpponentCarAI.h"

namespace Prowler {

void CarHealth::Register(platform::Registry& r) {
  r.Component<CarHealth>("Prowler::CarHealth")
      .Field("healthSprite", &CarHealth::healthSprite)
      .Field("carAI", &CarHealth::carAI);
}

void CarHealth::Start() {
  // Replaces whatever the registered fields held.
  healthSprite = &gameObject();
  carAI = GetComponentInParent<MyCarAI::OpponentCarAI>();
}

void CarHealth::Update() {
  if (!GameConstants::isGameStarted || GameConstants::isGameOver) return;
  const MyCarAI::OpponentCarAI* car = carAI.Get();
  if (!car || !healthSprite) return;
  if (car->Health.isDead()) {
    // Nothing here shows the bar again.
    healthSprite->SetActive(false);
    return;
  }
  // A car configured above its full health shows a full bar; without a full health, none.
  const float maximum = car->Health.MaxHealth;
  // With 15 of 25 left the share is 0.6, and 30 of 25 is cut to 1. The test on maximum also
  // prevents a division by zero.
  const float share = maximum > 0.0f ? std::clamp(car->Health.Health / maximum, 0.0f, 1.0f) : 0.0f;
  platform::Transform& bar = healthSprite->transform();
  const glm::vec3 scale = bar.localScale();
  bar.SetLocalScale({share, scale.y, scale.z});
}

}  // namespace Prowler
