#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Registry;
}  // namespace platform

namespace Prowler {

// The camera of a kill or arrest cut scene with its two messages. A message shows for 4 seconds;
// both are hidden when the camera starts and whenever it is switched off. One without a Camera on
// its object says so once, when it starts.
class CutSceneCam : public platform::Component {
 public:
  static constexpr float kMessageTime = 4.0f;  // s

  platform::Ref<platform::GameObject> KillMSG;
  platform::Ref<platform::GameObject> ArrestMSG;

  void ShowKillMSG();
  void ShowArrestMSG();
  // Switches the cut-scene camera off.
  void Hide();

  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Show(platform::GameObject* message);
  void HideMessages();
};

}  // namespace Prowler
