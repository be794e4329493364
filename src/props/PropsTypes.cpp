#include "props/PropsTypes.h"

#include "props/ATMHACK.h"
#include "props/LockRing.h"
#include "props/SafeCracker.h"

namespace Prowler {

void RegisterPropsTypes(platform::Registry& registry) {
  LockRing::Register(registry);
  SafeCracker::Register(registry);
  ATMHACK::Register(registry);
}

void ResetPropsStatics() { SafeCracker::ResetStatics(); }

}  // namespace Prowler
