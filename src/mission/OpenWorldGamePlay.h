#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class Label;
class OnScreenButton;
class Registry;
}  // namespace platform

namespace Prowler {

// The runner of the open-world and survival modes: a free-running score of destroyed enemies
// on the HUD instead of the level's points target, and random objectives announced on a panel
// that closes itself after 3 seconds. It registers as GameManager::_OpenGamePlay, through which
// the enemies report their destruction; the score lives as long as the scene.
class OpenWorldGamePlay : public platform::Component {
 public:
  static constexpr float kPanelTime = 3.0f;  // s before the objective panel closes by itself
  static constexpr const char* kAdvertPlacement = "OnSuccess";

  // The objectives announced, chosen at random; fixed, not scene data.
  std::vector<std::string> MissionStatement{
      "The aliens have attacked your city. Kill them All", "The City is Under Attack, Hurry Up",
      "Kill all the invaders to resuce your city", "Destroy the Enemy Vehicles",
      "The City is Under Attack. Destory all the enemies"};
  platform::Ref<platform::GameObject> Timer;             // the level timer's caption, hidden here
  platform::Ref<platform::GameObject> EnemyDestroyedBG;  // background of the score
  platform::Ref<platform::Label> EnemyKilled;            // the score
  int CurrentPoint = 0;
  int CurrentIndex = -1;  // objectives counted
  platform::Ref<platform::GameObject> OpenWorldObjectivePanel;
  platform::Ref<platform::Label> OpenWorldObjectiveText;
  platform::Ref<platform::OnScreenButton> ShootBtn;
  platform::Ref<platform::OnScreenButton> SprintBtn;
  platform::Ref<platform::Button> DoneButton;  // the objective panel's close button

  // An enemy worth `DamagePoints` was destroyed.
  void UpdateEnemyKilled(int DamagePoints);
  void EnableTask();
  // Announces a new random objective.
  void CompleteTask();
  // Back to normal speed (the objective panel's close button).
  void SetTimeScale();
  // Presses the objective panel's close button.
  void HidePanel();

  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowScore();
};

}  // namespace Prowler
