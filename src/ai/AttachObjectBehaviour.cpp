/*
 * Drives obj to the opposite of this component's enabled state, skipping an empty reference and an
 * object that already has the wanted active flag.
 */
#include "ai/AttachObjectBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace Prowler {

void AttachObjectBehaviour::Register(platform::Registry& r) {
  r.Component<AttachObjectBehaviour>("Prowler::AttachObjectBehaviour").Field("obj", &AttachObjectBehaviour::obj);
}

void AttachObjectBehaviour::OnEnable() {
  if (obj && obj->activeSelf()) obj->SetActive(false);
}

void AttachObjectBehaviour::OnDisable() {
  if (obj && !obj->activeSelf()) obj->SetActive(true);
}

}  // namespace Prowler
