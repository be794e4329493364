/*
 * Switches a button on when a collider tagged PlayerAITrigger enters the zone and off when it
 * leaves; both trigger callbacks share one helper and differ only in the flag they pass.
 */
#include "props/ShowBtnOnTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace Prowler {

void ShowBtnOnTrigger::Register(platform::Registry& r) {
  r.Component<ShowBtnOnTrigger>("Prowler::ShowBtnOnTrigger").Field("RideStartBtn", &ShowBtnOnTrigger::RideStartBtn);
}

void ShowBtnOnTrigger::ShowButtonFor(const platform::Collider& other, bool shown) const {
  // Without a button, or for a collider with another tag, nothing changes.
  if (RideStartBtn && other.gameObject().CompareTag(kPlayerTriggerTag)) RideStartBtn->SetActive(shown);
}

void ShowBtnOnTrigger::OnTriggerEnter(platform::Collider& other) { ShowButtonFor(other, true); }

void ShowBtnOnTrigger::OnTriggerExit(platform::Collider& other) { ShowButtonFor(other, false); }

}  // namespace Prowler
