/*
 * Tests the stored flag on each enable; a value such as 0 or 2 leaves the panel shown.
 */
#include "flow/All_Panel.h"

#include "platform/core/Engine.h"

namespace Prowler {

void All_Panel::Register(platform::Registry& r) {
  r.Component<All_Panel>("Prowler::All_Panel").Field("value", &All_Panel::value);
}

void All_Panel::OnEnable() {
  if (platform::Engine::Instance().prefs().GetInt(value, 0) == 1) gameObject().SetActive(false);
}

}  // namespace Prowler
