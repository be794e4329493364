/*
 * Gives static access to the timed routines: each overload fetches the run's CoroutineHandler and
 * moves the callables or the step list on to it. The handler builds and starts the routine, but
 * the routine is started on obj, so its life follows that component.
 */
#include "util/CoroutineStatic.h"

namespace Kestrel {

platform::RoutineHandle CoroutineStatic::AfterWait(platform::Component& obj, CoroutineSequence::Action action,
                                                   float seconds, bool realTime) {
  return CoroutineHandler::Instance().AfterWait(obj, std::move(action), seconds, realTime);
}

platform::RoutineHandle CoroutineStatic::AfterWait(platform::Component& obj, bool realTime,
                                                   CoroutineHandler::Steps sequences) {
  return CoroutineHandler::Instance().AfterWait(obj, realTime, std::move(sequences));
}

platform::RoutineHandle CoroutineStatic::AfterWait(platform::Component& obj, CoroutineSequence::Action action,
                                                   CoroutineCondition::Condition condition) {
  return CoroutineHandler::Instance().AfterWait(obj, std::move(action), std::move(condition));
}

}  // namespace Kestrel
