#pragma once

#include <functional>

#include "platform/core/Routine.h"

namespace Kestrel {

// One step of a timed sequence: a wait of the step's kind, then `action`.
class CoroutineSequence {
 public:
  using Action = std::function<void()>;

  CoroutineSequence() = default;
  explicit CoroutineSequence(Action action) : action(std::move(action)) {}
  virtual ~CoroutineSequence() = default;

  Action action;  // run when the wait is over; may be empty

  // The step as a timed routine: Wait(), then `action`. The step must outlive the routine.
  [[nodiscard]] platform::Routine Behaviour();

 protected:
  [[nodiscard]] virtual platform::Routine Wait() = 0;
};

}  // namespace Kestrel
