/*
 * Awaits the derived step's wait, then calls its action if set.
 */
#include "util/CoroutineSequence.h"

namespace Kestrel {

platform::Routine CoroutineSequence::Behaviour() {
  co_await Wait();
  if (action) action();
}

}  // namespace Kestrel
