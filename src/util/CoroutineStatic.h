#pragma once

#include "util/CoroutineHandler.h"

namespace Kestrel {

// Timed routines on any component, without writing one: each call forwards to the run's
// CoroutineHandler (created on first use). A routine stops when `obj`'s object is hidden or
// destroyed; on a hidden object none starts and the handle is empty.
class CoroutineStatic {
 public:
  static platform::RoutineHandle AfterWait(platform::Component& obj, CoroutineSequence::Action action, float seconds,
                                           bool realTime);
  static platform::RoutineHandle AfterWait(platform::Component& obj, bool realTime,
                                           CoroutineHandler::Steps sequences);
  static platform::RoutineHandle AfterWait(platform::Component& obj, CoroutineSequence::Action action,
                                           CoroutineCondition::Condition condition);
};

}  // namespace Kestrel
