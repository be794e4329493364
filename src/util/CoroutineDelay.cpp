/*
 * Suspends a delay step on the clock its realTime flag picks.
 */
#include "util/CoroutineDelay.h"

namespace Kestrel {

platform::Routine CoroutineDelay::Wait() {
  if (realTime) co_await platform::WaitRealtime(seconds);
  else co_await platform::WaitSeconds(seconds);
}

}  // namespace Kestrel
