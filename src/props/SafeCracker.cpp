/*
 * Runs a three-dial lock in which each button stops or restarts its dial and the dials are settled
 * in order. ButtonClickToggle() toggles the dial, then asks the rings for their alignment and
 * either waits, locks the dial and reveals the next button, or opens the safe. ToggleCheck
 * remembers which dials the buttons have stopped; the angles live in LockRing.
 */
#include "props/SafeCracker.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "props/LockRing.h"

namespace Prowler {

platform::Event<> SafeCracker::OnDoorCracked;

void SafeCracker::Register(platform::Registry& r) {
  r.Component<SafeCracker>("Prowler::SafeCracker")
      .Field("OnDoorCrackEvent", &SafeCracker::OnDoorCrackEvent)
      .Field("Rings", &SafeCracker::Rings)
      .Field("Buttons", &SafeCracker::Buttons)
      .Method("ButtonClickToggle", &SafeCracker::ButtonClickToggle)
      .Method("RotateRing", &SafeCracker::RotateRing)
      .Method("StopRotateRing", &SafeCracker::StopRotateRing)
      .StaticMethod("ClearEvent", &SafeCracker::ClearEvent);
}

void SafeCracker::ResetStatics() { ClearEvent(); }

void SafeCracker::ClearEvent() { OnDoorCracked.Clear(); }

void SafeCracker::Start() {
  for (std::size_t i = 0; i < Buttons.size(); ++i) SetButtonShown(i, false);
  SetButtonShown(0, true);
  ToggleCheck.fill(false);
}

// The event belongs to the class, so hiding the screen drops every listener, and each must
// subscribe again before the next attempt.
void SafeCracker::OnDisable() { ClearEvent(); }

LockRing* SafeCracker::Ring(std::size_t index) const { return index < Rings.size() ? Rings[index].Get() : nullptr; }

// A missing ring counts as not aligned, so the safe stays shut.
bool SafeCracker::DialStandsAligned(std::size_t index) const {
  const LockRing* ring = Ring(index);
  return ring && ring->StandsAligned();
}

void SafeCracker::RotateRing(int ringIndex) {
  if (ringIndex >= 0)
    if (LockRing* ring = Ring(static_cast<std::size_t>(ringIndex))) ring->Rotate();
}

void SafeCracker::StopRotateRing(int ringIndex) {
  if (ringIndex >= 0)
    if (LockRing* ring = Ring(static_cast<std::size_t>(ringIndex))) ring->StopRotation();
}

void SafeCracker::SetButtonShown(std::size_t index, bool shown) const {
  if (index < Buttons.size() && Buttons[index]) Buttons[index]->SetActive(shown);
}

void SafeCracker::ToggleDial(std::size_t index) {
  const int ring = static_cast<int>(index);
  if (ToggleCheck[index]) {
    RotateRing(ring);
    ToggleCheck[index] = false;
  } else {
    StopRotateRing(ring);
    ToggleCheck[index] = true;
  }
}

void SafeCracker::ButtonClickToggle(int index) {
  if (index < 0 || index >= static_cast<int>(kDials)) {
    platform::Debug::LogErrorf("{}: SafeCracker.ButtonClickToggle index {} outside 0..2", gameObject().Path(), index);
    return;
  }
  const auto dial = static_cast<std::size_t>(index);
  // Comes before the checks because a turning dial does not count as aligned. With the other dials
  // turning, a first click at 3 degrees stops dial 0, which then snaps to 0 and gives way to
  // button 1; at 90 it merely stops, and another click sets it turning again.
  ToggleDial(dial);

  // Each dial is judged only while the ones before it stand aligned.
  if (!DialStandsAligned(0)) return;
  if (!DialStandsAligned(1)) {
    if (dial == 0) LockDial(0);
    return;
  }
  if (!DialStandsAligned(2)) {
    if (dial < 2) LockDial(dial);
    return;
  }
  // Reached with all three aligned, whichever button was clicked.
  if (dial == 2) {
    if (LockRing* last = Ring(2)) last->SetUpright();
    SetButtonShown(2, false);
  }
  OpenSafe();
}

void SafeCracker::LockDial(std::size_t index) {
  // Upright lies within the aligned range, so later clicks still pass this dial's check.
  if (LockRing* ring = Ring(index)) ring->SetUpright();
  SetButtonShown(index, false);
  SetButtonShown(index + 1, true);
}

void SafeCracker::OpenSafe() {
  if (LockRing* door = Ring(kDoorRing)) door->StopRotation();
  OnDoorCrackEvent.Invoke();
  // Must precede the hiding: SetActive(false) leads to OnDisable(), which empties this event.
  OnDoorCracked.Raise();
  gameObject().SetActive(false);
}

}  // namespace Prowler
