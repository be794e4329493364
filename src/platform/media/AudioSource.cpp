/*
 * Works out playback from recorded times instead of advancing it each frame. Play and PlayOneShot
 * note starts and ends on the source's own clock, and the queries compare those notes with the
 * clock when asked. Pausing freezes that clock, so the notes need no adjusting afterwards.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

namespace {
// Clip lengths are floats: a clip within this of its end has ended.
constexpr double kTimeTolerance = 1e-6;

double GameTime() {
  Engine* engine = Engine::TryInstance();
  return engine ? engine->time().time : 0.0;
}
}  // namespace

void AudioSource::Register(Registry& r) {
  r.Component<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("volume", &AudioSource::volume)
      .Method("Play", &AudioSource::Play)
      .Method("PlayOneShot", &AudioSource::PlayOneShot)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("IsPlaying", &AudioSource::IsPlaying)
      .Method("IsPaused", &AudioSource::IsPaused)
      .Method("IsAudible", &AudioSource::IsAudible)
      .Method("Time", &AudioSource::time);
}

bool AudioSource::CanPlay() const { return enabled() && !IsGone() && gameObject().activeInHierarchy(); }

// Paused at game time 10 and resumed at 14, the clock holds at 10 and reads 11 at game time 15.
double AudioSource::Clock() const { return (paused_ ? pausedAt_ : GameTime()) - pausedTotal_; }

void AudioSource::Play() {
  if (!CanPlay() || !clip) return;
  // Ending a pause also lets one-shots held by it carry on.
  UnPause();
  clipPlaying_ = true;
  clipStart_ = Clock();
  // Copied, so assigning another `clip` later leaves the current playback's length alone.
  clipLength_ = clip->length();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot) {
  if (!CanPlay() || !oneShot) return;
  const double now = Clock();
  // Ended one-shots are dropped here, since the const queries cannot do it; otherwise the list
  // would grow with each call.
  std::erase_if(oneShotEnds_, [now](double end) { return end <= now + kTimeTolerance; });
  oneShotEnds_.push_back(now + oneShot->length());
}

void AudioSource::Stop() {
  clipPlaying_ = false;
  oneShotEnds_.clear();
  UnPause();
}

void AudioSource::Pause() {
  if (paused_) return;
  pausedAt_ = GameTime();
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  pausedTotal_ += GameTime() - pausedAt_;
  paused_ = false;
}

bool AudioSource::ClipPlaying() const {
  // `loop` is read live: clearing it 6 seconds into a 2.5 second clip ends the clip at once.
  return clipPlaying_ && (loop || Clock() - clipStart_ + kTimeTolerance < clipLength_);
}

bool AudioSource::IsPlaying() const {
  if (paused_) return false;
  const double now = Clock();
  return ClipPlaying() || std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(),
                                      [now](double end) { return end > now + kTimeTolerance; });
}

float AudioSource::time() const {
  if (!ClipPlaying()) return 0.0f;
  double position = Clock() - clipStart_;
  // A looping 2.5 second clip at 6 seconds gives 1.0. The length test keeps fmod from returning
  // NaN.
  if (loop && clipLength_ > 0.0) position = std::fmod(position, clipLength_);
  return static_cast<float>(position);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
