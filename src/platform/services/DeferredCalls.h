#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Calls held back to a later frame step, as an outside SDK reports its results asynchronously.
// A call posted during frame N, or between frames N and N+1, runs in frame N+1 and never in the
// frame that posted it; calls run in the order they were posted.
class DeferredCalls {
 public:
  void Post(std::function<void()> call);
  // Runs every call posted before the running frame began. Calls posted while they run wait for
  // the next frame.
  void RunDue();

 private:
  struct Pending {
    std::uint64_t frame = 0;  // frame count when posted
    std::function<void()> call;
  };
  std::vector<Pending> pending_;
};

}  // namespace platform
