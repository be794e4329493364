#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace Prowler::test {

// Stands in for a traffic car, registered under a name of its own; it records the damage that
// reached it.
class TrafficStandIn : public platform::Component {
 public:
  std::vector<float> damage;
  void ApplyDamage(float amount) { damage.push_back(amount); }
};

inline void RegisterStandIns(platform::Registry& r) {
  r.Component<TrafficStandIn>("TrafficStandIn").Method("ApplyDamage", &TrafficStandIn::ApplyDamage);
}

}  // namespace Prowler::test
