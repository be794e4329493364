#pragma once

#include <memory>
#include <vector>

#include "util/CoroutineCondition.h"
#include "util/CoroutineDelay.h"
#include "util/Singleton.h"

namespace platform {
class Registry;
}

namespace Kestrel {

// The timed-routine runner: starts routines on a given component, so that each one stops when
// that component's object is hidden or destroyed. One for the run (created on first use).
class CoroutineHandler : public Singleton<CoroutineHandler> {
 public:
  using Steps = std::vector<std::shared_ptr<CoroutineSequence>>;

  static void Register(platform::Registry& registry);

  // On `obj`: wait `seconds` (real time when `realTime`, else game time), then run `action`.
  platform::RoutineHandle AfterWait(platform::Component& obj, CoroutineSequence::Action action, float seconds,
                                    bool realTime);
  // On `obj`: run each step to its end, in order; empty steps are passed over. Each step
  // carries its own clock, so `realTime` is not consulted.
  platform::RoutineHandle AfterWait(platform::Component& obj, bool realTime, Steps sequences);
  // On `obj`: test `condition` once per frame, from the next frame on; run `action` once it holds.
  platform::RoutineHandle AfterWait(platform::Component& obj, CoroutineSequence::Action action,
                                    CoroutineCondition::Condition condition);

 private:
  // Owns the steps for as long as the routine runs.
  static platform::Routine RunInOrder(Steps steps);
};

}  // namespace Kestrel
