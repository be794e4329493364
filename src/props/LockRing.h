#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// One dial of the safe-cracking mini-game: while it may rotate it turns about its own Z axis by a
// fixed step every frame (not scaled by frame time, so it turns on while the game is paused).
class LockRing : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  bool rotateAble = true;       // the ring is turning
  float RotationSpeed = -1.0f;  // degrees per frame about the ring's own Z axis

  // The ring's local Z angle (0..360) counts as aligned with the mark upright (below 5.5) or
  // upside down (strictly between 175 and 185.5); just below 360 does not count.
  [[nodiscard]] static bool IsAligned(float zDegrees) noexcept;

  void Rotate();
  void StopRotation();
  // Stopped, with the mark aligned.
  [[nodiscard]] bool StandsAligned() const;
  // Resets the ring's rotation to zero (the mark upright).
  void SetUpright();

 protected:
  void Update() override;
};

}  // namespace Prowler
