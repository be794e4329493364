/*
 * Waits for the condition, or one frame when it is empty.
 */
#include "util/CoroutineCondition.h"

namespace Kestrel {

platform::Routine CoroutineCondition::Wait() {
  if (condition) co_await platform::WaitUntil(condition);
  else co_await platform::NextFrame();
}

}  // namespace Kestrel
