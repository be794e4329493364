#pragma once

#include "platform/core/Component.h"

namespace platform {
class Collider;
class Registry;
}  // namespace platform

namespace Prowler {

class CharacterUIMode;

// A trigger volume beside a player car: the spot where the hero is put on leaving the car (a level
// that starts at the wheel uses it as the hero's spawn point). While the car is driven, a body on
// the spot hides the car buttons, so that the player cannot get out onto it, and its leaving
// offers the get-out button again. The hero ("Player") and AI sensor volumes ("Sensor") never
// count.
class CarDropPoint : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  bool PointFree = true;  // no body occupies the drop point

 protected:
  void OnEnable() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  // A body that is neither the hero nor a sensor, while the car this point belongs to is driven.
  [[nodiscard]] bool Counts(const platform::Collider& other) const;

  platform::Ref<CharacterUIMode> UIManager;  // on the object tagged "ContollerUI"
};

}  // namespace Prowler
