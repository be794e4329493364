/*
 * Takes the item out of the scene by deactivating its object; the object is not destroyed.
 */
#include "mission/StoleItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace Prowler {

void StoleItem::Register(platform::Registry& r) {
  r.Component<StoleItem>("Prowler::StoleItem").Method("Stole", &StoleItem::Stole);
}

void StoleItem::Stole() { gameObject().SetActive(false); }

}  // namespace Prowler
