#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A group mute switch: mutes or unmutes together every sound source under its roots (the roots'
// own, their children's, hidden ones included, so a source shown later keeps the group's state).
// Its scene starts unmuted.
class SoundManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::vector<platform::Ref<platform::GameObject>> SoundObj;  // roots of the muted groups

  void MuteAudio();
  void UnMuteAudio();

 protected:
  void Start() override;

 private:
  void SetMuted(bool muted);
};

}  // namespace Prowler
