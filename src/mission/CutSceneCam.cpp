#include "mission/CutSceneCam.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/media/Camera.h"

namespace Prowler {

void CutSceneCam::Register(platform::Registry& r) {
  r.Component<CutSceneCam>("Prowler::CutSceneCam")
      .Field("KillMSG", &CutSceneCam::KillMSG)
      .Field("ArrestMSG", &CutSceneCam::ArrestMSG)
      .Method("ShowKillMSG", &CutSceneCam::ShowKillMSG)
      .Method("ShowArrestMSG", &CutSceneCam::ShowArrestMSG)
      .Method("Hide", &CutSceneCam::Hide);
}

void CutSceneCam::Start() {
  HideMessages();
  // Nothing switches to a camera that is not there: the player's camera stays as it is.
  if (!GetComponent<platform::Camera>())
    platform::Debug::LogErrorf("CutSceneCam: {} has no camera", gameObject().Path());
}

void CutSceneCam::OnDisable() {
  CancelInvoke();
  HideMessages();
}

void CutSceneCam::ShowKillMSG() { Show(KillMSG.Get()); }

void CutSceneCam::ShowArrestMSG() { Show(ArrestMSG.Get()); }

void CutSceneCam::Show(platform::GameObject* message) {
  if (message) message->SetActive(true);
  // A message shown again while one is up gets its full time.
  CancelInvoke();
  if (isActiveAndEnabled()) Invoke([this] { HideMessages(); }, kMessageTime);
}

void CutSceneCam::Hide() { gameObject().SetActive(false); }

void CutSceneCam::HideMessages() {
  if (KillMSG) KillMSG->SetActive(false);
  if (ArrestMSG) ArrestMSG->SetActive(false);
}

}  // namespace Prowler
