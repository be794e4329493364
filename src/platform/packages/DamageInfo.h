#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace platform {

class Registry;

// One hit dealt to a character: how much, and which object it reached. It travels as the argument
// of the message "TakeDamage" and of the melee hit hook.
struct DamageInfo {
  int amount = 0;            // health points
  Ref<GameObject> receiver;  // the object the hit reached; empty when dealt without one

  // The record as a message argument: SendMessageUpwards(target, "TakeDamage", info.ToValue()).
  [[nodiscard]] Value ToValue() const;

  static void Register(Registry& registry);
};

}  // namespace platform
