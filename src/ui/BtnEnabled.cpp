/*
 * Checks a stored flag once, in Start, and hides the button at 0; later changes are not picked up.
 */
#include "ui/BtnEnabled.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

void BtnEnabled::Register(platform::Registry& r) {
  r.Component<BtnEnabled>("Prowler::BtnEnabled").Field("ID", &BtnEnabled::ID);
}

void BtnEnabled::Start() {
  if (platform::Engine::Instance().prefs().GetInt(ID, 0) == 0) gameObject().SetActive(false);
}

}  // namespace Prowler
