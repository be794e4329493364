#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/media/AnimationClip.h"
#include "platform/media/ClipPlayer.h"

namespace platform {

class Registry;

// Legacy clip playback: plays one clip at a time in game time and sends its animation events to
// its object as messages. A disabled Animation is frozen where it is; being enabled (or shown)
// again with `playAutomatically` starts the default clip over.
class Animation : public Component {
 public:
  static void Register(Registry& registry);

  std::shared_ptr<AnimationClip> clip;                // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;  // more clips, played by name
  bool playAutomatically = true;                      // play `clip` when enabled

  // Plays the default clip from its start; false when there is none.
  bool Play();
  // Plays the clip of that name (the default clip or one of `clips`); false when there is none.
  bool Play(const std::string& name);
  void Stop();

  [[nodiscard]] bool IsPlaying() const noexcept { return player_.playing(); }
  [[nodiscard]] bool IsPlaying(const std::string& name) const;
  [[nodiscard]] std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
  // Seconds into the clip that plays.
  [[nodiscard]] float time() const noexcept { return static_cast<float>(player_.time()); }

  void OnEnable() override;
  void Update() override;

 private:
  ClipPlayer player_;
};

}  // namespace platform
