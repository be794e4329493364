/*
 * Gives mutable access to a car's tyre sets, mounted or by index, and registers the record.
 */
#include "vehicles/CarTyres.h"

#include "platform/core/Registry.h"

namespace Prowler {

Tyre& CarTyres::getCarTyreProp() { return getCarTyreAtIndex(currentTyre); }

// An out-of-range index throws; the reference lasts until Tyres reallocates.
Tyre& CarTyres::getCarTyreAtIndex(int index) { return Tyres.at(static_cast<std::size_t>(index)); }

void CarTyres::Register(platform::Registry& r) {
  Tyre::Register(r);
  r.Record<CarTyres>("Prowler::CarTyres")
      .Field("currentTyre", &CarTyres::currentTyre)
      .Field("Tyres", &CarTyres::Tyres);
}

}  // namespace Prowler
