#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace Prowler::test {

// Stand-ins for the on-foot AI and traffic cars, registered under the names the car looks for;
// each records what reached it.
enum class HumanState : int { Idle = 0, Dead = 7 };
enum class DamagePoint : int { Body = 0, HeadShot = 1 };

class HumanStandIn : public platform::Component {
 public:
  HumanState AI_State = HumanState::Idle;
  std::vector<DamagePoint> hits;
  void ApplyDamage(DamagePoint point) { hits.push_back(point); }
};

class TrafficStandIn : public platform::Component {
 public:
  std::vector<float> damage;
  void ApplyDamage(float amount) { damage.push_back(amount); }
};

inline void RegisterStandIns(platform::Registry& r) {
  r.Enum<HumanState>("AIPackage::State", {{"Idle", HumanState::Idle}, {"Dead", HumanState::Dead}});
  r.Enum<DamagePoint>("AIPackage::DamagePoint", {{"Body", DamagePoint::Body}, {"HeadShot", DamagePoint::HeadShot}});
  r.Component<HumanStandIn>("AIPackage::HumanAI")
      .Field("AI_State", &HumanStandIn::AI_State)
      .Method("ApplyDamage", &HumanStandIn::ApplyDamage);
  r.Component<TrafficStandIn>("TrafficStandIn").Method("ApplyDamage", &TrafficStandIn::ApplyDamage);
}

}  // namespace Prowler::test
