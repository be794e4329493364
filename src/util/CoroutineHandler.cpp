/*
 * Turns a delay, a condition or a ready-made list of steps into one routine started on the
 * caller's component. The overloads differ in how they build the list; RunInOrder then awaits the
 * steps one after another.
 */
#include "util/CoroutineHandler.h"

#include "platform/core/Registry.h"

namespace Kestrel {

void CoroutineHandler::Register(platform::Registry& r) {
  r.Component<CoroutineHandler>("Kestrel::CoroutineHandler").Static("instance", &CoroutineHandler::instance);
}

platform::RoutineHandle CoroutineHandler::AfterWait(platform::Component& obj, CoroutineSequence::Action action,
                                                    float seconds, bool realTime) {
  return obj.StartRoutine(RunInOrder({std::make_shared<CoroutineDelay>(std::move(action), seconds, realTime)}));
}

platform::RoutineHandle CoroutineHandler::AfterWait(platform::Component& obj, bool /*realTime*/, Steps sequences) {
  return obj.StartRoutine(RunInOrder(std::move(sequences)));
}

platform::RoutineHandle CoroutineHandler::AfterWait(platform::Component& obj, CoroutineSequence::Action action,
                                                    CoroutineCondition::Condition condition) {
  return obj.StartRoutine(
      RunInOrder({std::make_shared<CoroutineCondition>(std::move(action), std::move(condition))}));
}

// Takes the list by value so that the coroutine's own frame holds the shared pointers; a reference
// would dangle once AfterWait returns.
platform::Routine CoroutineHandler::RunInOrder(Steps steps) {
  for (const std::shared_ptr<CoroutineSequence>& step : steps)
    if (step) co_await step->Behaviour();
}

}  // namespace Kestrel
