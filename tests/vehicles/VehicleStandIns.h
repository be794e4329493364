#pragma once

#include <vector>

#include "ai/AIEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace Prowler::test {

// Stand-ins for the on-foot AI and traffic cars, registered under the names the car looks for
// (with the AI's own state and body-part enumerations); each records what reached it.

class HumanStandIn : public platform::Component {
 public:
  AIPackage::State AI_State = AIPackage::State::Idle;
  std::vector<AIPackage::DamagePoint> hits;
  void ApplyDamage(AIPackage::DamagePoint point) { hits.push_back(point); }
};

class TrafficStandIn : public platform::Component {
 public:
  std::vector<float> damage;
  void ApplyDamage(float amount) { damage.push_back(amount); }
};

inline void RegisterStandIns(platform::Registry& r) {
  r.Component<HumanStandIn>("AIPackage::HumanAI")
      .Field("AI_State", &HumanStandIn::AI_State)
      .Method("ApplyDamage", &HumanStandIn::ApplyDamage);
  r.Component<TrafficStandIn>("TrafficStandIn").Method("ApplyDamage", &TrafficStandIn::ApplyDamage);
}

}  // namespace Prowler::test
