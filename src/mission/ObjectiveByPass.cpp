/*
 * Clicks the bound button once through a scheduled call; btn is tested when the delay ends, not at
 * Start, so an unbound one is skipped.
 */
#include "mission/ObjectiveByPass.h"

#include "platform/core/Registry.h"
#include "platform/ui/Button.h"

namespace Prowler {

namespace {
constexpr float kPressDelay = 4.0f;  // seconds
}

void ObjectiveByPass::Register(platform::Registry& r) {
  r.Component<ObjectiveByPass>("Prowler::ObjectiveByPass").Field("btn", &ObjectiveByPass::btn);
}

void ObjectiveByPass::Start() {
  Invoke(
      [this] {
        if (btn) btn->Click();
      },
      kPressDelay);
}

}  // namespace Prowler
