#pragma once

#include <memory>

#include "util/SingletonScene.h"

namespace platform {
class AudioClip;
class AudioSource;
class Registry;
}  // namespace platform

namespace Kestrel {

// The menu framework's sound: the background music and the click source. Every frame it follows
// the stored audio settings ("IsMusicAuio", "IsSoundAuio", 1 = on, absent = off): the music
// source is muted while music is off, the click source while sound is off. A click plays
// nothing.
class AudioController : public SingletonScene<AudioController> {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr const char* kMusicPref = "IsMusicAuio";
  static constexpr const char* kSoundPref = "IsSoundAuio";

  platform::Ref<platform::AudioSource> BackGroundMusic;
  platform::Ref<platform::AudioSource> clickAudio;  // not played by any operation

  // Plays `clip` on the music source from its start.
  void PlayBackGround(std::shared_ptr<platform::AudioClip> clip);
  // The framework's button click: no sound.
  void Click() {}

 protected:
  void Start() override;
  void Update() override;

 private:
  void FollowSettings();
};

}  // namespace Kestrel
