#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "vehicles/CarEnums.h"

namespace platform {
class GameObject;
class Registry;
}  // namespace platform

namespace Prowler {

// One purchasable tyre set of a car: its wheel meshes, all children of one holder object. Its
// stored status is keyed by the holder's object name.
struct Tyre {
  PropStatus Status = PropStatus::Locked;  // stored
  std::vector<platform::Ref<platform::GameObject>> TyreMeshes;  // at least one
  int TyrePrice = 0;                                           // cash

  // The stored status, or, when none is stored yet, the present one written under the key.
  void LoadTyreStatus();
  void SaveTyreStatus() const;
  // The parent of the first mesh; null without meshes.
  [[nodiscard]] platform::GameObject* Holder() const;
  // "tyreStatus" followed by the holder's object name; empty without a holder.
  [[nodiscard]] std::string StatusKey() const;

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
