/*
 * Derives the effect's state from recorded game times, with no per-frame update. Play, Stop and
 * Clear only store times and flags; EmissionEnd reduces them to one moment, and IsPlaying and
 * IsAlive compare the present with it.
 */
#include "platform/media/ParticleEffect.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"

namespace platform {

namespace {
// Durations are floats: an end within this of now has come.
constexpr double kTimeTolerance = 1e-6;

double GameTime() {
  Engine* engine = Engine::TryInstance();
  return engine ? engine->time().time : 0.0;
}
}  // namespace

void ParticleEffect::Register(Registry& r) {
  r.Component<ParticleEffect>("ParticleEffect")
      .Field("playOnAwake", &ParticleEffect::playOnAwake)
      .Field("loop", &ParticleEffect::loop)
      .Field("duration", &ParticleEffect::duration)
      .Field("particleLifetime", &ParticleEffect::particleLifetime)
      .Method("Play", &ParticleEffect::Play)
      .Method("Stop", &ParticleEffect::Stop)
      .Method("Clear", &ParticleEffect::Clear)
      .Method("IsPlaying", &ParticleEffect::IsPlaying)
      .Method("IsAlive", &ParticleEffect::IsAlive);
}

void ParticleEffect::Play() {
  if (!enabled() || IsGone() || !gameObject().activeInHierarchy()) return;
  playing_ = true;
  stoppedEarly_ = false;
  startedAt_ = GameTime();
}

void ParticleEffect::Stop() {
  // Once emission has ended by itself, a late Stop must not move the end. With duration 5 and
  // lifetime 1 the particles go at 6; a Stop recorded at 5.5 would keep them until 6.5.
  if (!IsPlaying()) return;
  stoppedEarly_ = true;
  stoppedAt_ = GameTime();
}

void ParticleEffect::Clear() { clearedAt_ = GameTime(); }

double ParticleEffect::EmissionEnd() const {
  // Minus infinity lies before any clear time, so an effect that is not playing is never alive
  // either.
  if (!playing_) return -std::numeric_limits<double>::infinity();
  if (stoppedEarly_) return stoppedAt_;
  if (loop) return std::numeric_limits<double>::infinity();
  return startedAt_ + std::max(0.0f, duration);
}

bool ParticleEffect::IsPlaying() const { return GameTime() + kTimeTolerance < EmissionEnd(); }

bool ParticleEffect::IsAlive() const {
  if (IsPlaying()) return true;
  // With emission ending at 5, a Clear at 2 leaves later particles to show, while one at 5.5
  // removes the last.
  const double emissionEnd = EmissionEnd();
  // Particles emitted before the last Clear are gone.
  return clearedAt_ < emissionEnd &&
         GameTime() + kTimeTolerance < emissionEnd + std::max(0.0f, particleLifetime);
}

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
  playing_ = false;
  Clear();
}

}  // namespace platform
