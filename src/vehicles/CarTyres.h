#pragma once

#include <vector>

#include "vehicles/Tyre.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A car's tyre sets and the one mounted.
struct CarTyres {
  int currentTyre = 0;  // index into Tyres; stored
  std::vector<Tyre> Tyres;

  [[nodiscard]] Tyre& getCarTyreProp();
  [[nodiscard]] Tyre& getCarTyreAtIndex(int index);
  [[nodiscard]] int TotalTyre() const noexcept { return static_cast<int>(Tyres.size()); }

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
