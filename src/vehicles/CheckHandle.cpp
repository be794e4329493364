/*
 * Shows and hides the get-in button from trigger overlaps. While a collider stays inside,
 * OnTriggerStay re-evaluates the button and the tutorial hints; OnTriggerExit hides the button
 * when a handle volume leaves. Awake publishes the component in a static reference that
 * ResetStatics clears.
 */
#include "vehicles/CheckHandle.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

constexpr std::string_view kHandleTag = "HandleTrigger";

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

platform::Ref<CheckHandle> CheckHandle::instance;

void CheckHandle::Register(platform::Registry& r) {
  r.Component<CheckHandle>("Prowler::CheckHandle")
      .Field("inRadius", &CheckHandle::inRadius)
      .Field("GetInButton", &CheckHandle::GetInButton)
      .Field("CamTutorial", &CheckHandle::CamTutorial)
      .Field("ShootTutorial", &CheckHandle::ShootTutorial)
      .Static("instance", &CheckHandle::instance);
}

void CheckHandle::ResetStatics() { instance.Reset(); }

void CheckHandle::Awake() { instance = this; }

void CheckHandle::OnTriggerStay(platform::Collider& other) {
  // Tested before the tag, so that clearing inRadius hides the button on the next contact with any
  // collider.
  if (!inRadius) {
    SetShown(GetInButton, false);
    return;
  }
  if (!other.gameObject().CompareTag(kHandleTag)) return;
  SetShown(GetInButton, true);
  // An unset preference reads as 0 and so takes this branch too.
  if (platform::Engine::Instance().prefs().GetInt(GameConstants::DemoPref, 0) == 0) {
    SetShown(CamTutorial, false);
    SetShown(ShootTutorial, true);
  }
}

void CheckHandle::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().CompareTag(kHandleTag)) SetShown(GetInButton, false);
}

}  // namespace Prowler
