/*
 * Runs coroutines that pause across frames and continues them when their wait is over. An
 * awaitable records its wait in the RoutineState shared by a chain of nested routines, and Suspend
 * queues that state; the scheduler later calls Resume, which continues the innermost coroutine,
 * the leaf. Awaiting a child moves the leaf down to it, and the child's end moves the leaf back up
 * to its parent. Due times are compared with the scheduler's clock, so the clock must be set
 * before the frame's waits are resumed.
 */
#include "platform/core/Routine.h"

#include <cstddef>
#include <exception>
#include <new>
#include <vector>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// Blocks of a few sizes (multiples of 64 bytes up to 1 KB) carved from 64 KB slabs and kept on
// free lists; larger requests go to the heap. Routines run on the engine's thread, and each
// thread has its own pool. Under the address sanitizer every block comes from the heap, so that
// it still sees each frame's lifetime.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kChecked = true;
#else
constexpr bool kChecked = false;
#endif

class RoutinePool {
 public:
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kSlab = 64 * 1024;

  RoutinePool() = default;
  RoutinePool(const RoutinePool&) = delete;
  RoutinePool& operator=(const RoutinePool&) = delete;
  // Slabs go back to the heap only here, when the thread ends, so a pooled block must not outlive
  // its pool.
  ~RoutinePool() {
    for (void* slab : slabs_) ::operator delete(slab);
  }

  void* Allocate(std::size_t size) {
    if (size > kLargest || kChecked) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    if (!free_[cls]) Refill(cls);
    Block* block = free_[cls];
    free_[cls] = block->next;
    return block;
  }

  // Blocks carry no header, so `size` must be the size given to Allocate: it alone picks the free
  // list. The block goes to the front and is the next one handed out for its class.
  void Free(void* memory, std::size_t size) noexcept {
    if (size > kLargest || kChecked) {
      ::operator delete(memory);
      return;
    }
    const std::size_t cls = ClassOf(size);
    auto* block = static_cast<Block*>(memory);
    block->next = free_[cls];
    free_[cls] = block;
  }

  static RoutinePool& ThisThread() {
    thread_local RoutinePool pool;
    return pool;
  }

 private:
  // The link lies in the free block's own memory and is overwritten once the block is in use.
  struct Block {
    Block* next;
  };
  // Rounds up to whole grains: 1 to 64 bytes give class 0, 65 gives (65 + 63) / 64 - 1 = 1, and
  // 1024 gives 15, the last list. The size must be at least 1.
  static std::size_t ClassOf(std::size_t size) noexcept { return (size + kGrain - 1) / kGrain - 1; }

  // A fresh slab cut into blocks of the class, linked in address order.
  void Refill(std::size_t cls) {
    const std::size_t blockSize = (cls + 1) * kGrain;
    auto* slab = static_cast<char*>(::operator new(kSlab));
    slabs_.push_back(slab);
    // Starts at the last whole block: for 192-byte blocks 65536 / 192 = 341, so it starts at 65472
    // and the last 64 bytes stay unused. Going down while pushing to the front leaves the lowest
    // address first.
    for (std::size_t offset = kSlab / blockSize * blockSize; offset >= blockSize; offset -= blockSize) {
      auto* block = reinterpret_cast<Block*>(slab + offset - blockSize);
      block->next = free_[cls];
      free_[cls] = block;
    }
  }

  Block* free_[kLargest / kGrain] = {};
  std::vector<void*> slabs_;
};

}  // namespace

void* RoutineState::operator new(std::size_t size) { return RoutinePool::ThisThread().Allocate(size); }

void RoutineState::operator delete(void* memory, std::size_t size) noexcept {
  RoutinePool::ThisThread().Free(memory, size);
}

void* Routine::promise_type::operator new(std::size_t size) { return RoutinePool::ThisThread().Allocate(size); }

void Routine::promise_type::operator delete(void* memory, std::size_t size) noexcept {
  RoutinePool::ThisThread().Free(memory, size);
}

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

// While `running` is set, Stop only leaves a request, because the frame is still executing; the
// request is carried out here once the coroutine has given control back. The caller must hold a
// reference, since Finish may destroy objects that hold others.
void RoutineState::Resume() {
  if (done || !leaf) return;
  running = true;
  wait = RoutineWait::None;
  leaf.resume();
  running = false;
  if (stopRequested) Finish();
}

void RoutineState::Stop() {
  stopRequested = true;
  if (!running) Finish();
}

// `done` is set and `root` emptied before the frame is destroyed, so a destructor in the frame
// that stops this routine again returns at once and the frame is not destroyed twice. A queue
// entry may remain; the scheduler drops it on its next turn.
void RoutineState::Finish() noexcept {
  if (done) return;
  done = true;
  condition.reset();
  leaf = {};
  if (root) {
    auto h = std::exchange(root, {});
    h.destroy();
  }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The parent becomes the leaf again before it continues. A child's exception is not logged
    // here, as await_resume rethrows it in the parent.
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  // The root routine ended: report an escaped exception, then let the state release the frame
  // once control is back in Resume (a frame cannot be destroyed while it runs).
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      Debug::LogError(fmt::format("routine failed: {}", e.what()));
    } catch (...) {
      Debug::LogError("routine failed with an unknown exception");
    }
  }
  if (p.state) {
    p.state->stopRequested = true;
    if (!p.state->running) p.state->Finish();
  }
  // Resuming the no-op coroutine does nothing, so control returns to whoever resumed the leaf.
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The child takes over the parent's state, so a wait inside it suspends the whole chain. Returning
// its handle starts it at once, in place of the parent.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  child.promise().state = state;
  child.promise().continuation = parent;
  if (state) state->leaf = child;
  return child;
}

void Routine::Awaiter::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace {
RoutineState& StateOf(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  if (!s) throw std::logic_error("a routine awaited outside the engine's scheduler");
  return *s;
}
}  // namespace

// Stores an absolute due time: 2.5 seconds awaited at game time 10.0 give 12.5.
void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.until = (s.scheduler ? s.scheduler->clock().time : 0.0) + seconds;
  s.Suspend(h, RoutineWait::Seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.until = (s.scheduler ? s.scheduler->clock().unscaledTime : 0.0) + seconds;
  s.Suspend(h, RoutineWait::Realtime);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  StateOf(h).Suspend(h, RoutineWait::EndOfFrame);
}

void FixedStep::await_suspend(Routine::Handle h) const { StateOf(h).Suspend(h, RoutineWait::FixedStep); }

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState& s = StateOf(h);
  // The condition moves into the state, where IsDue can call it without knowing the awaitable.
  s.condition = std::make_unique<std::function<bool()>>(std::move(condition));
  s.Suspend(h, RoutineWait::Until);
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
  // A wait registered in frame 7 is not due while the clock still shows frame 7, even for 0
  // seconds. This also keeps a condition from being called in the frame that set it.
  if (s.frame >= clock_.frame) return false;
  switch (s.wait) {
    case RoutineWait::NextFrame: return true;
    case RoutineWait::Seconds: return clock_.time + kDueTolerance >= s.until;
    case RoutineWait::Realtime: return clock_.unscaledTime + kDueTolerance >= s.until;
    case RoutineWait::Until: return s.condition && (*s.condition)();
    default: return false;
  }
}

void RoutineScheduler::ResumeAll(Queue& queue, Queue& scratch) {
  // Routines that wait again while being resumed land in the emptied queue, for the next turn.
  scratch.clear();
  scratch.swap(queue);
  for (RoutineState* state : scratch) {
    if (!state->done) state->Resume();
    // If the routine waits again, Enqueue has already taken a new reference, so dropping the old
    // one leaves the state alive. The phases share one scratch queue, so a routine must not start
    // another phase while it is being resumed.
    Release(state);
  }
  scratch.clear();
}

void RoutineScheduler::ResumeFixedStep() { ResumeAll(fixedWaits_, scratch_); }

void RoutineScheduler::ResumeEndOfFrame() { ResumeAll(endOfFrameWaits_, scratch_); }

void RoutineScheduler::ResumeFrame() {
  Queue& pending = scratch_;
  pending.clear();
  pending.swap(frameWaits_);
  for (RoutineState* state : pending) {
    if (state->done) {
      Release(state);
    } else if (IsDue(*state)) {
      state->Resume();
      Release(state);
    } else {
      frameWaits_.push_back(state);  // keeps its reference
    }
  }
  pending.clear();
}

void RoutineScheduler::Clear() {
  // Releasing may destroy frames whose destructors stop other routines: empty each queue first.
  for (Queue* queue : {&frameWaits_, &fixedWaits_, &endOfFrameWaits_}) {
    Queue held;
    held.swap(*queue);
    for (RoutineState* state : held) Release(state);
  }
}

// Stopped routines still count until their queue's next turn removes them.
std::size_t RoutineScheduler::suspendedCount() const noexcept {
  return frameWaits_.size() + fixedWaits_.size() + endOfFrameWaits_.size();
}

}  // namespace platform
