/*
 * Copies two stored switches to the mute flags of two audio sources, at start and again every
 * frame, so a changed setting is heard without anyone announcing it. Starting a clip doesn't look
 * at the settings: music begun while switched off plays on muted and becomes audible once the
 * switch is set.
 */
#include "flow/AudioController.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/media/AudioSource.h"

namespace Kestrel {

void AudioController::Register(platform::Registry& r) {
  r.Component<AudioController>("Kestrel::AudioController")
      .Field("BackGroundMusic", &AudioController::BackGroundMusic)
      .Field("clickAudio", &AudioController::clickAudio)
      .Method("PlayBackGround", &AudioController::PlayBackGround)
      .Method("Click", &AudioController::Click)
      .Static("instance", &AudioController::instance);
}

void AudioController::ResetStatics() { ResetInstance(); }

void AudioController::PlayBackGround(std::shared_ptr<platform::AudioClip> clip) {
  if (!BackGroundMusic) return;
  BackGroundMusic->clip = std::move(clip);
  if (BackGroundMusic->IsPlaying()) BackGroundMusic->Stop();
  BackGroundMusic->Play();
}

void AudioController::Start() { FollowSettings(); }

void AudioController::Update() { FollowSettings(); }

void AudioController::FollowSettings() {
  const platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  // Only a stored 1 unmutes; an absent key reads as 0 and mutes.
  if (BackGroundMusic) BackGroundMusic->mute = prefs.GetInt(kMusicPref, 0) != 1;
  if (clickAudio) clickAudio->mute = prefs.GetInt(kSoundPref, 0) != 1;
}

}  // namespace Kestrel
