/*
 * Sets one mute state on every sound source found under the listed root objects.
 */
#include "ui/SoundManager.h"

#include "platform/core/Registry.h"
#include "platform/media/AudioSource.h"

namespace Prowler {

void SoundManager::Register(platform::Registry& r) {
  r.Component<SoundManager>("Prowler::SoundManager")
      .Field("SoundObj", &SoundManager::SoundObj)
      .Method("MuteAudio", &SoundManager::MuteAudio)
      .Method("UnMuteAudio", &SoundManager::UnMuteAudio);
}

void SoundManager::Start() { UnMuteAudio(); }

void SoundManager::MuteAudio() { SetMuted(true); }

void SoundManager::UnMuteAudio() { SetMuted(false); }

// Assigns the state outright instead of toggling it, so repeated calls, or a source reached from
// two roots, give the same result. Empty list entries are skipped.
void SoundManager::SetMuted(bool muted) {
  for (const platform::Ref<platform::GameObject>& root : SoundObj) {
    if (!root) continue;
    for (platform::AudioSource* source : root->GetComponentsInChildren<platform::AudioSource>(true))
      source->mute = muted;
  }
}

}  // namespace Prowler
