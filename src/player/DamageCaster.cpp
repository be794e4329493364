/*
 * Looks for five kinds of target component from the struck object and damages each kind it finds.
 * The checks are independent of one another rather than a chain, so one hit can act on several
 * components.
 */
#include "player/DamageCaster.h"

#include "ai/EnemyAI.h"
#include "ai/HumanAI.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/packages/DamageInfo.h"
#include "platform/packages/Pedestrian.h"
#include "traffic/OpponentCarAI.h"
#include "traffic/TrafficCar.h"

namespace Prowler {

void DamageCaster::Register(platform::Registry& r) {
  r.Component<DamageCaster>("Prowler::DamageCaster").Method("Damage", &DamageCaster::Damage);
}

void DamageCaster::Damage(const platform::DamageInfo& damage) {
  // A hit without a receiver is still logged, with an empty name, before the method returns.
  platform::GameObject* receiver = damage.receiver.Get();
  platform::Debug::Log("*************Damage method being Invoked***************" + (receiver ? receiver->name() : ""));
  if (!receiver) return;
  // The human and both car kinds are also searched for among the parents, so a hit on a child
  // object reaches them; EnemyAI and Pedestrian must sit on the struck object itself.
  auto* human = receiver->GetComponentInParent<AIPackage::HumanAI>();
  auto* opponent = receiver->GetComponentInParent<MyCarAI::OpponentCarAI>();
  auto* traffic = receiver->GetComponentInParent<TrafficCar>();
  auto* enemy = receiver->GetComponent<EnemyAI>();
  auto* pedestrian = receiver->GetComponent<platform::Pedestrian>();
  if (human) {
    platform::Debug::Log(".....Damage Applied on HumanAI....");
    human->ApplyDamage(AIPackage::DamagePoint::UpperBody);
  }
  if (opponent) {
    platform::Debug::Log(".....Damage Applied on CarAI....");
    opponent->ApplyBulletDamage();
  }
  if (traffic) {
    platform::Debug::Log(".....Damage Applied on CarAI....");
    traffic->DestroyCar(0.0f);
  }
  if (enemy) {
    platform::Debug::Log(".....Damage Applied on CarAI....");
    enemy->Destroy(kEnemyDamage);
  }
  if (pedestrian) {
    platform::Debug::Log(".....Damage Applied on CarAI....");
    pedestrian->Kill();
  }
}

}  // namespace Prowler
