/*
 * Raises a hook on each show and hide callback; unlike Kestrel::OnEvent it has no start hook.
 */
#include "util/OnEvent.h"

#include "platform/core/Registry.h"

void OnEvent::Register(platform::Registry& r) {
  r.Component<OnEvent>("OnEvent").Field("onEnable", &OnEvent::onEnable).Field("onDisable", &OnEvent::onDisable);
}

void OnEvent::OnEnable() { onEnable.Invoke(); }

void OnEvent::OnDisable() { onDisable.Invoke(); }
