/*
 * Registers three empty methods by name, so animation events that call them find a receiver and
 * nothing further happens.
 */
#include "mission/DummyScript.h"

#include "platform/core/Registry.h"

namespace Prowler {

void DummyScript::Register(platform::Registry& r) {
  r.Component<DummyScript>("Prowler::DummyScript")
      .Method("ActivateCharacterEffect", &DummyScript::ActivateCharacterEffect)
      .Method("ActivateEffect", &DummyScript::ActivateEffect)
      .Method("ActivateCharacterEffect2", &DummyScript::ActivateCharacterEffect2);
}

}  // namespace Prowler
