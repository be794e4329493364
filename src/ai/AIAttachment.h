#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Registry;
}

namespace AIPackage {

class HumanAI;

// An object a character carries (a weapon, say) that drops from it, once, when the character
// surrenders or dies: it leaves the character where it is and falls, tipping over.
class AIAttachment : public platform::Component {
 public:
  platform::Ref<HumanAI> AI;              // the carrying character, found when the level starts
  bool Attached = true;                   // false once dropped, for good

  // Drops the object: gives it a box volume and a falling body if it lacks them, takes it off
  // the character keeping its world placement, and gives it a turn about the world's forward axis.
  void DeAttach();

  static constexpr float kTipTorque = 1.0f;  // N·m about the forward axis, so the drop tips over

  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace AIPackage
