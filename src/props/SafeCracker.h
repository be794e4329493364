#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Hook.h"

namespace platform {
class Registry;
}

namespace Prowler {

class LockRing;

// The safe-cracking mini-game: three dials turn on their own and the player stops them one after
// the other with the button under each. A dial stopped with its mark aligned locks upright and
// the next dial's button appears; one stopped elsewhere stays stopped until pressed again, which
// sets it turning. When all three stand aligned the safe opens: the scene hook, then the
// class-wide event, then the mini-game hides itself (which drops every subscriber).
class SafeCracker : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr std::size_t kDials = 3;     // dials played, 0..2
  static constexpr std::size_t kDoorRing = 3;  // the further ring that stops when the safe opens

  // Raised when the safe opens, after OnDoorCrackEvent. Subscribers (the interactable that opened
  // the mini-game) are dropped whenever a safe cracker is hidden.
  static platform::Event<> OnDoorCracked;

  platform::Hook<> OnDoorCrackEvent;                         // raised when the safe opens; wired in the scene
  std::vector<platform::Ref<LockRing>> Rings;                // dials 0..2, then the door ring
  std::vector<platform::Ref<platform::GameObject>> Buttons;  // stop buttons of dials 0..2

  // Bound to stop button `index` (0..2): stops or resumes that dial, then locks what stands
  // aligned and opens the safe once all three do. Another index is logged and ignored.
  void ButtonClickToggle(int index);
  void RotateRing(int ringIndex);
  void StopRotateRing(int ringIndex);
  static void ClearEvent();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  [[nodiscard]] LockRing* Ring(std::size_t index) const;
  [[nodiscard]] bool DialStandsAligned(std::size_t index) const;
  void ToggleDial(std::size_t index);
  // Sets the dial upright and hands the play to the next dial's button (if there is one).
  void LockDial(std::size_t index);
  void SetButtonShown(std::size_t index, bool shown) const;
  void OpenSafe();

  std::array<bool, kDials> ToggleCheck{};  // per dial: the next press resumes it (true) or stops it
};

}  // namespace Prowler
