#pragma once

#include "platform/core/Component.h"

namespace platform {

class Registry;

// A particle effect, in game time. Playing, it emits for `duration` seconds (for ever when
// looping); particles already emitted stay shown for `particleLifetime` after emission ends.
// Hiding the object or disabling the effect stops it and clears its particles; showing it again
// with `playOnAwake` plays it again.
class ParticleEffect : public Component {
 public:
  static void Register(Registry& registry);

  bool playOnAwake = true;        // play each time the effect is enabled
  bool loop = true;               // emit until stopped
  float duration = 5.0f;          // seconds of emission when not looping
  float particleLifetime = 1.0f;  // seconds a particle stays shown

  // Starts emitting from the beginning; nothing on a disabled effect or a hidden object.
  void Play();
  // Ends emission; the particles already out fade on their own.
  void Stop();
  // Removes the particles out now; emission goes on if playing.
  void Clear();

  // Emitting.
  [[nodiscard]] bool IsPlaying() const;
  // Emitting, or particles still shown.
  [[nodiscard]] bool IsAlive() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] double EmissionEnd() const;

  bool playing_ = false;
  double startedAt_ = 0.0;  // game time when it started
  double stoppedAt_ = 0.0;  // game time when Stop ended emission early
  bool stoppedEarly_ = false;
  double clearedAt_ = -1.0;  // game time of the last Clear
};

}  // namespace platform
