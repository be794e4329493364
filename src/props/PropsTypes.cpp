/*
 * Passes one registry through the props' component types and clears the static events that two of
 * them hold.
 */
#include "props/PropsTypes.h"

#include "props/ATMHACK.h"
#include "props/IntractableObject.h"
#include "props/LockRing.h"
#include "props/PropsDestroy.h"
#include "props/SafeCracker.h"
#include "props/ShowBtnOnTrigger.h"
#include "props/SwitchItemMonitor.h"
#include "props/VisibleAnimObj.h"

namespace Prowler {

void RegisterPropsTypes(platform::Registry& registry) {
  LockRing::Register(registry);
  SafeCracker::Register(registry);
  ATMHACK::Register(registry);
  IntractableObject::Register(registry);
  PropsDestroy::Register(registry);
  ShowBtnOnTrigger::Register(registry);
  SwitchItemMonitor::Register(registry);
  VisibleAnimObj::Register(registry);
}

// Static events outlive the components that subscribed, so listeners from an earlier run would
// otherwise still be called in the next.
void ResetPropsStatics() {
  SafeCracker::ResetStatics();
  IntractableObject::ResetStatics();
}

}  // namespace Prowler
