#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"

namespace platform {

class Registry;

// A sound source. Playback follows game time: a clip plays for its length (for ever when
// looping), each one-shot for its own clip's length, and the source is playing while any of them
// is. Muting and volume change what is heard, not what plays. A disabled source, or one on a
// hidden object, is silent: playing does nothing and disabling stops it.
class AudioSource : public Component {
 public:
  static void Register(Registry& registry);

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;  // play `clip` each time the source is enabled
  bool mute = false;
  float volume = 1.0f;  // 0..1

  // Plays `clip` from its start (restarting it when already playing, ending a pause).
  void Play();
  // Plays another clip once over whatever plays; it counts as playing for its length.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot);
  // Stops the clip and every one-shot.
  void Stop();
  // Holds everything playing where it is; UnPause carries on from there.
  void Pause();
  void UnPause();

  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsPaused() const noexcept { return paused_; }
  // Playing, not muted and with some volume.
  [[nodiscard]] bool IsAudible() const { return IsPlaying() && !mute && volume > 0.0f; }
  // Seconds into `clip` (wrapped when looping), 0 when it does not play.
  [[nodiscard]] float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] bool CanPlay() const;
  // The source's own clock: game seconds, less those spent paused.
  [[nodiscard]] double Clock() const;
  [[nodiscard]] bool ClipPlaying() const;

  bool clipPlaying_ = false;         // Play was called and not stopped
  double clipStart_ = 0.0;           // Clock() when the clip started
  double clipLength_ = 0.0;          // seconds, taken when it started
  std::vector<double> oneShotEnds_;  // Clock() at which each one-shot ends
  bool paused_ = false;
  double pausedAt_ = 0.0;     // game time when paused
  double pausedTotal_ = 0.0;  // game seconds spent paused
};

}  // namespace platform
