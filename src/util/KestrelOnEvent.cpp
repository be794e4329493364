/*
 * Passes the component's start, show and hide callbacks on to hooks, registered as fields under a
 * qualified name that keeps it apart from the global OnEvent.
 */
#include "util/KestrelOnEvent.h"

#include "platform/core/Registry.h"

namespace Kestrel {

void OnEvent::Register(platform::Registry& r) {
  r.Component<OnEvent>("Kestrel::OnEvent")
      .Field("start", &OnEvent::start)
      .Field("onEnable", &OnEvent::onEnable)
      .Field("onDisable", &OnEvent::onDisable);
}

void OnEvent::Start() { start.Invoke(); }

void OnEvent::OnEnable() { onEnable.Invoke(); }

void OnEvent::OnDisable() { onDisable.Invoke(); }

}  // namespace Kestrel
