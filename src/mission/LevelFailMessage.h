#pragma once

#include <string>

#include "platform/core/Component.h"
#include "state/SharedEnums.h"

namespace platform {
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// A label that names why the level failed, in the scene's own words.
class LevelFailMessage : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Label> reasonText;
  std::string TimeUPMSG;
  std::string DeathMSG;
  std::string CivilDeathMSG;
  std::string ObjectiveMSG;

  void SetFailReason(FailReason reason);

 protected:
  void Start() override;
};

}  // namespace Prowler
