/*
 * Puts clip playback on a game object by driving a ClipPlayer. The Play calls pick a clip and hand
 * it to the player, and Update advances it by the frame's game time, passing the owning object
 * along.
 */
#include "platform/media/Animation.h"

#include "platform/core/Engine.h"

namespace platform {

// The casts choose between overloads. Play with a name is registered as "PlayClip", so each
// registered method has its own name.
void Animation::Register(Registry& r) {
  r.Component<Animation>("Animation")
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
      .Method("PlayClip", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
      .Method("Stop", &Animation::Stop)
      .Method("IsPlaying", static_cast<bool (Animation::*)() const noexcept>(&Animation::IsPlaying))
      .Method("Time", &Animation::time);
}

bool Animation::Play() {
  if (!clip) return false;
  player_.Play(clip);
  return true;
}

bool Animation::Play(const std::string& name) {
  std::shared_ptr<AnimationClip> named = GetClip(name);
  // An unknown name leaves the player untouched, so whatever was playing goes on.
  if (!named) return false;
  player_.Play(std::move(named));
  return true;
}

void Animation::Stop() { player_.Stop(); }

bool Animation::IsPlaying(const std::string& name) const {
  return player_.playing() && player_.clip() && player_.clip()->name() == name;
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
  // The default clip wins over a clip of the same name in the list; within the list the first
  // match wins, and null entries are skipped.
  if (clip && clip->name() == name) return clip;
  for (const auto& c : clips)
    if (c && c->name() == name) return c;
  return nullptr;
}

void Animation::OnEnable() {
  if (playAutomatically) Play();
}

void Animation::Update() { player_.Advance(Time::deltaTime(), gameObject()); }

}  // namespace platform
