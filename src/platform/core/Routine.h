#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Component;
class RoutineScheduler;

// What a suspended routine waits for.
enum class RoutineWait : std::uint8_t { None, NextFrame, Seconds, Realtime, Until, FixedStep, EndOfFrame };

struct RoutineState;

// Shared ownership of a RoutineState. Routines live and resume on the engine's thread only, so
// the count is a plain integer: resuming thousands of routines per frame costs no atomics.
class RoutinePtr {
 public:
  RoutinePtr() = default;
  explicit RoutinePtr(RoutineState* state) noexcept;
  RoutinePtr(const RoutinePtr& other) noexcept : RoutinePtr(other.state_) {}
  RoutinePtr(RoutinePtr&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  RoutinePtr& operator=(RoutinePtr other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~RoutinePtr();

  RoutineState* get() const noexcept { return state_; }
  RoutineState* operator->() const noexcept { return state_; }
  RoutineState& operator*() const noexcept { return *state_; }
  explicit operator bool() const noexcept { return state_ != nullptr; }

 private:
  RoutineState* state_ = nullptr;
};

// One started routine: the root coroutine, the innermost one currently suspended (for nested
// `co_await` of routines) and its pending wait. Shared by the owning component, the scheduler's
// queues and handles.
struct RoutineState {
  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState();
  static RoutinePtr Create() { return RoutinePtr(new RoutineState()); }
  // States come from the routine pool, as their coroutine frames do.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  // Resumes the innermost suspended coroutine; finishes or destroys as needed afterwards.
  void Resume();
  // Stops the routine; if it is running now, it is destroyed when it next suspends.
  void Stop();
  // Registers the pending wait with the scheduler (called by awaitables).
  void Suspend(std::coroutine_handle<> at, RoutineWait wait);
  void Finish() noexcept;

  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  RoutineWait wait = RoutineWait::None;
  double until = 0.0;                 // due time for Seconds (game) and Realtime (unscaled)
  std::unique_ptr<std::function<bool()>> condition;  // for Until; boxed to keep the state small
  std::uint64_t frame = 0;            // frame in which the wait was registered
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  int references = 0;  // held by RoutinePtr and by the scheduler's queues
};

// Drops one reference taken by hand (the scheduler's queues); the last one deletes the state.
inline void Release(RoutineState* state) noexcept {
  if (--state->references == 0) delete state;
}

inline RoutinePtr::RoutinePtr(RoutineState* state) noexcept : state_(state) {
  if (state_) ++state_->references;
}
inline RoutinePtr::~RoutinePtr() {
  if (state_ && --state_->references == 0) delete state_;
}

// A C++20 coroutine run by the engine's frame step. It starts lazily: Component::StartRoutine
// runs it at once up to its first wait; `co_await` of another Routine runs that one to its end.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() noexcept {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    // Coroutine frames come from the routine pool: frames of one size sit side by side and are
    // reused, so starting a routine seldom allocates and resuming thousands walks dense memory.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) noexcept : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(handle_); }
  [[nodiscard]] Handle Release() noexcept { return std::exchange(handle_, {}); }

  // `co_await routine` inside another routine runs it to its end.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  Handle handle_;
};

// Refers to a started routine; stopping through the handle of a finished one does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutinePtr state) : state_(std::move(state)) {}
  [[nodiscard]] bool running() const noexcept { return state_ && !state_->done; }
  [[nodiscard]] const RoutinePtr& state() const noexcept { return state_; }
  explicit operator bool() const noexcept { return running(); }

 private:
  RoutinePtr state_;
};

// Awaitables. Every wait resumes in a later frame step phase than the one it was registered in:
// a wait of 0 resumes on the next frame, never in the same one.
namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds : detail::WaitBase {
  explicit WaitSeconds(double seconds) : seconds(seconds) {}
  void await_suspend(Routine::Handle h) const;
  double seconds;
};
struct WaitRealtime : detail::WaitBase {
  explicit WaitRealtime(double seconds) : seconds(seconds) {}
  void await_suspend(Routine::Handle h) const;
  double seconds;
};
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept;
};
struct EndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const;
};
struct FixedStep : detail::WaitBase {
  void await_suspend(Routine::Handle h) const;
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
  std::function<bool()> condition;
};

// Holds suspended routines by what they wait for and resumes them at the frame step's phases.
class RoutineScheduler {
 public:
  struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    std::uint64_t frame = 0;
  };

  // Queues the suspended routine by what it waits for; the queue holds a reference to it.
  void Enqueue(RoutineState& state);
  // Step 4: routines waiting for a physics step.
  void ResumeFixedStep();
  // Step 6: frame, game-time, real-time and condition waits that are due.
  void ResumeFrame();
  // Step 9: routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  void Clear();

  RoutineScheduler() = default;
  ~RoutineScheduler() { Clear(); }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  [[nodiscard]] const Clock& clock() const noexcept { return clock_; }
  void SetClock(const Clock& clock) noexcept { clock_ = clock; }
  [[nodiscard]] std::size_t suspendedCount() const noexcept;

 private:
  // Plain pointers, each holding one reference taken by Enqueue and dropped right after the
  // routine's resume, so a resume costs no copies of shared handles and no second pass.
  using Queue = std::vector<RoutineState*>;
  static void ResumeAll(Queue& queue, Queue& scratch);
  [[nodiscard]] bool IsDue(const RoutineState& s) const;

  Clock clock_;
  Queue frameWaits_;
  Queue fixedWaits_;
  Queue endOfFrameWaits_;
  Queue scratch_;
};

// The hot path of every resume, kept inline so a frame of thousands of routines costs little.
inline void RoutineScheduler::Enqueue(RoutineState& state) {
  Queue* queue = nullptr;
  switch (state.wait) {
    case RoutineWait::FixedStep: queue = &fixedWaits_; break;
    case RoutineWait::EndOfFrame: queue = &endOfFrameWaits_; break;
    case RoutineWait::None: return;
    default: queue = &frameWaits_; break;
  }
  ++state.references;
  queue->push_back(&state);
}

inline void RoutineState::Suspend(std::coroutine_handle<> at, RoutineWait w) {
  leaf = at;
  wait = w;
  frame = scheduler ? scheduler->clock().frame : 0;
  if (!stopRequested && scheduler) scheduler->Enqueue(*this);
}

inline void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  if (RoutineState* s = h.promise().state) s->Suspend(h, RoutineWait::NextFrame);
}

}  // namespace platform
