#pragma once

#include "ai/AIEnums.h"
#include "ai/CombatAtributes.h"
#include "ai/DetectionAttributes.h"
#include "ai/HealthAttributes.h"
#include "ai/MovementAttributes.h"
#include "ai/SFX.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"

namespace AIPackage::test {

// Stands in for the on-foot character, under its registered name, with the fields the sensor and
// the carried objects read and write and the attribute records a character is configured with.
class HumanAIStandIn : public platform::Component {
 public:
  State AI_State = State::Idle;
  platform::Ref<platform::GameObject> target;
  HealthAttributes Health;
  CombatAtributes Combat;
  DetectionAttributes Detection;
  MovementAttributes Movment;
  SFX Effects;
};

inline void RegisterHumanAIStandIn(platform::Registry& r) {
  r.Component<HumanAIStandIn>("AIPackage::HumanAI")
      .Field("AI_State", &HumanAIStandIn::AI_State)
      .Field("target", &HumanAIStandIn::target)
      .Field("Health", &HumanAIStandIn::Health)
      .Field("Combat", &HumanAIStandIn::Combat)
      .Field("Detection", &HumanAIStandIn::Detection)
      .Field("Movment", &HumanAIStandIn::Movment)
      .Field("Effects", &HumanAIStandIn::Effects);
}

}  // namespace AIPackage::test
