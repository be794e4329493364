#include "platform/core/Routine.h"

#include <exception>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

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
  s.condition = std::make_unique<std::function<bool()>>(std::move(condition));
  s.Suspend(h, RoutineWait::Until);
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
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
  for (auto& state : scratch)
    if (!state->done) state->Resume();
  scratch.clear();
}

void RoutineScheduler::ResumeFixedStep() { ResumeAll(fixedWaits_, scratch_); }

void RoutineScheduler::ResumeEndOfFrame() { ResumeAll(endOfFrameWaits_, scratch_); }

void RoutineScheduler::ResumeFrame() {
  Queue& pending = scratch_;
  pending.clear();
  pending.swap(frameWaits_);
  for (auto& state : pending) {
    if (state->done) continue;
    if (IsDue(*state)) {
      state->Resume();
    } else {
      frameWaits_.push_back(std::move(state));
    }
  }
  pending.clear();
}

void RoutineScheduler::Clear() {
  frameWaits_.clear();
  fixedWaits_.clear();
  endOfFrameWaits_.clear();
}

std::size_t RoutineScheduler::suspendedCount() const noexcept {
  return frameWaits_.size() + fixedWaits_.size() + endOfFrameWaits_.size();
}

}  // namespace platform
