#include "traffic/CarDropPoint.h"

#include "platform/core/Registry.h"

namespace Prowler {

void CarDropPoint::Register(platform::Registry& r) {
  r.Component<CarDropPoint>("Prowler::CarDropPoint").Field("PointFree", &CarDropPoint::PointFree);
}

}  // namespace Prowler
