/*
 * Exposes the button to the registry and gates clicks: Click invokes onClick only while
 * interactable is set and isActiveAndEnabled() holds.
 */
#include "platform/ui/Button.h"

#include "platform/core/Registry.h"

namespace platform {

void Button::Register(Registry& registry) {
  registry.Component<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Method("Click", &Button::Click);
}

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace platform
