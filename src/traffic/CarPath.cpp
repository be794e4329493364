/*
 * Registers the path marking with its line colour as sole field.
 */
#include "traffic/CarPath.h"

#include "platform/core/Registry.h"

namespace Prowler {

void CarPath::Register(platform::Registry& r) {
  r.Component<CarPath>("Prowler::CarPath").Field("lineColor", &CarPath::lineColor);
}

}  // namespace Prowler
