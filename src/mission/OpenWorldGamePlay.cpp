/*
 * Keeps a running score on the HUD and announces random objectives on a panel. Start publishes the
 * object through GameManager::_OpenGamePlay, and from then on UpdateEnemyKilled adds points to
 * CurrentPoint, which ShowScore writes to the label. CompleteTask opens the panel and schedules
 * HidePanel, which clicks DoneButton instead of hiding the panel itself, so a timed close takes
 * the same path as a press.
 */
#include "mission/OpenWorldGamePlay.h"

#include "ads/AdsManagerWrapper.h"
#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Prowler {

void OpenWorldGamePlay::Register(platform::Registry& r) {
  r.Component<OpenWorldGamePlay>("Prowler::OpenWorldGamePlay")
      .Field("MissionStatement", &OpenWorldGamePlay::MissionStatement)
      .Field("Timer", &OpenWorldGamePlay::Timer)
      .Field("EnemyDestroyedBG", &OpenWorldGamePlay::EnemyDestroyedBG)
      .Field("EnemyKilled", &OpenWorldGamePlay::EnemyKilled)
      .Field("CurrentPoint", &OpenWorldGamePlay::CurrentPoint)
      .Field("CurrentIndex", &OpenWorldGamePlay::CurrentIndex)
      .Field("OpenWorldObjectivePanel", &OpenWorldGamePlay::OpenWorldObjectivePanel)
      .Field("OpenWorldObjectiveText", &OpenWorldGamePlay::OpenWorldObjectiveText)
      .Field("ShootBtn", &OpenWorldGamePlay::ShootBtn)
      .Field("SprintBtn", &OpenWorldGamePlay::SprintBtn)
      .Field("DoneButton", &OpenWorldGamePlay::DoneButton)
      .Method("UpdateEnemyKilled", &OpenWorldGamePlay::UpdateEnemyKilled)
      .Method("EnableTask", &OpenWorldGamePlay::EnableTask)
      .Method("CompleteTask", &OpenWorldGamePlay::CompleteTask)
      .Method("SetTimeScale", &OpenWorldGamePlay::SetTimeScale)
      .Method("HidePanel", &OpenWorldGamePlay::HidePanel);
}

void OpenWorldGamePlay::Start() {
  // From the default of -1 this gives 0; EnableTask and CompleteTask each add one more, so one
  // call of each leaves 2.
  CurrentIndex += 1;
  if (Timer) Timer->SetActive(false);
  if (EnemyDestroyedBG) EnemyDestroyedBG->SetActive(true);
  GameManager::_OpenGamePlay = this;
}

void OpenWorldGamePlay::Update() { ShowScore(); }

void OpenWorldGamePlay::ShowScore() {
  if (EnemyKilled) EnemyKilled->text = std::to_string(CurrentPoint);
}

void OpenWorldGamePlay::UpdateEnemyKilled(int DamagePoints) {
  CurrentPoint += DamagePoints;
  ShowScore();
}

void OpenWorldGamePlay::EnableTask() { CurrentIndex += 1; }

void OpenWorldGamePlay::CompleteTask() {
  if (platform::AdService* sdk = AdsManagerWrapper::Sdk()) sdk->ShowInterstitial(kAdvertPlacement);
  if (OpenWorldObjectivePanel) OpenWorldObjectivePanel->SetActive(true);
  // The emptiness test covers lists replaced by scene data: with no statements there is no valid
  // index, and the label keeps its old text.
  if (OpenWorldObjectiveText && !MissionStatement.empty()) {
    // The pick is used directly as an index, so it must stay below the size: 0 to 4 for the five
    // default statements.
    const int pick = platform::Engine::Instance().random().Range(0, static_cast<int>(MissionStatement.size()));
    OpenWorldObjectiveText->text = MissionStatement[static_cast<std::size_t>(pick)];
  }
  CurrentIndex += 1;
  // A button held when the panel comes up would otherwise stay pressed behind it.
  if (ShootBtn) ShootBtn->Release();
  if (SprintBtn) SprintBtn->Release();
  // Each announcement schedules its own click, so calls at 0 s and 10 s press the button at 3 s
  // and 13 s.
  Invoke([this] { HidePanel(); }, kPanelTime);
}

void OpenWorldGamePlay::SetTimeScale() { platform::Time::SetTimeScale(1.0f); }

void OpenWorldGamePlay::HidePanel() {
  if (DoneButton) DoneButton->Click();
}

}  // namespace Prowler
