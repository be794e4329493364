#pragma once

#include "util/CoroutineSequence.h"

namespace Kestrel {

// A step that tests its condition once per frame, from the next frame on, and runs its action
// in the first frame the condition holds. An empty condition holds at once.
class CoroutineCondition : public CoroutineSequence {
 public:
  using Condition = std::function<bool()>;

  CoroutineCondition() = default;
  CoroutineCondition(Action action, Condition condition)
      : CoroutineSequence(std::move(action)), condition(std::move(condition)) {}

  Condition condition;

 protected:
  [[nodiscard]] platform::Routine Wait() override;
};

}  // namespace Kestrel
