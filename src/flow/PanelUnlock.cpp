/*
 * Checks the stored flag at each enabling, so an unlock made while the panel was hidden takes
 * effect the next time it is shown.
 */
#include "flow/PanelUnlock.h"

#include "platform/core/Engine.h"

namespace Prowler {

void PanelUnlock::Register(platform::Registry& r) {
  r.Component<PanelUnlock>("Prowler::PanelUnlock").Field("ID", &PanelUnlock::ID);
}

void PanelUnlock::OnEnable() {
  if (platform::Engine::Instance().prefs().GetInt(ID, 0) == 1) gameObject().SetActive(false);
}

}  // namespace Prowler
