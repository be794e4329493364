/*
 * Queues callbacks stamped with the frame count and releases them once that count has moved on.
 */
#include "platform/services/DeferredCalls.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Engine.h"

namespace platform {

void DeferredCalls::Post(std::function<void()> call) {
  pending_.push_back({Engine::Instance().time().frameCount, std::move(call)});
}

void DeferredCalls::RunDue() {
  const std::uint64_t frame = Engine::Instance().time().frameCount;
  const auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                                [frame](const Pending& p) { return p.frame < frame; });
  // The due calls leave the queue before the first one runs, since a call may Post and so
  // reallocate pending_ during the loop.
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
  pending_.erase(pending_.begin(), firstLater);
  for (Pending& p : due) p.call();
}

}  // namespace platform
