/*
 * Gathers the registration of the utility types into one call and the reset of their class-wide
 * state into another.
 */
#include "util/UtilTypes.h"

#include "util/CoroutineHandler.h"
#include "util/KesTools.h"
#include "util/KestrelOnEvent.h"
#include "util/OnEvent.h"
#include "util/ROL.h"
#include "util/StoreSelector.h"
#include "util/UJCollision.h"
#include "util/UJTrigger.h"

namespace Prowler {

void RegisterUtilTypes(platform::Registry& registry) {
  Kestrel::KesTools::Register(registry);
  Kestrel::ROL::Register(registry);
  Kestrel::CoroutineHandler::Register(registry);
  Kestrel::UJTrigger::Register(registry);
  Kestrel::UJCollision::Register(registry);
  Kestrel::StoreSelector::Register(registry);
  ::OnEvent::Register(registry);
  Kestrel::OnEvent::Register(registry);
}

// Clearing the handler's instance makes the next Instance() call look for a live one or create it.
void ResetUtilStatics() { Kestrel::CoroutineHandler::ResetInstance(); }

}  // namespace Prowler
