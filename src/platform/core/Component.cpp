/*
 * Drives a component through waking, going live, starting, going dormant and destruction, telling
 * the engine of changes so that its step lists match. Routines are kept here in routines_, while
 * scheduled calls are kept by the engine. Hiding therefore stops the routines but leaves the
 * scheduled calls, which RunDestroy cancels. Engine access goes through TryInstance, so a
 * component can still be destroyed when no engine is running.
 */
#include "platform/core/Component.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

Component::~Component() {
  for (auto& r : routines_) r->Stop();
  if (awoken_)
    if (Engine* engine = Engine::TryInstance()) engine->OnComponentGone(*this);
}

void Component::Wake() {
  if (awoken_) return;
  // Set before Awake, so a nested Wake call returns at once.
  awoken_ = true;
  if (Engine* engine = Engine::TryInstance()) engine->OnComponentWoken(*this);
  Awake();
}

void Component::SetLive(bool live) {
  live_ = live;
  // Before the start nothing is reported here; RunStart passes on the current live_ value itself.
  if (started_)
    if (Engine* engine = Engine::TryInstance()) engine->OnComponentRunnable(*this, live);
}

void Component::GoLive() {
  if (live_ || IsGone()) return;
  SetLive(true);
  if (!started_)
    if (Engine* engine = Engine::TryInstance()) engine->OnComponentLive(*this);
  OnEnable();
}

void Component::GoDormant() {
  // Comes before the live_ test because SetEnabled(false) clears live_ without stopping routines;
  // a disabled component that is then hidden must still lose them.
  StopAllRoutines();
  if (!live_) return;
  SetLive(false);
  OnDisable();
}

void Component::RunStart() {
  // Set before Start, so that a SetEnabled call made inside Start reaches the engine's step lists.
  started_ = true;
  if (Engine* engine = Engine::TryInstance()) engine->OnComponentRunnable(*this, live_);
  Start();
}

void Component::RunDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  GoDormant();
  // Follows GoDormant so that calls scheduled by OnDisable are cancelled too.
  CancelInvoke();
  if (awoken_) OnDestroy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On a hidden object only the flag changes.
  if (!owner_ || !owner_->activeInHierarchy() || IsGone()) return;
  if (enabled) {
    Wake();
    // Awake may have disabled the component again, so the flag is read afresh.
    if (enabled_) GoLive();
  } else if (live_) {
    SetLive(false);
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* engine = Engine::TryInstance();
  if (!routine.valid() || !engine) return {};
  if (!owner_ || !owner_->activeInHierarchy() || IsGone()) {
    Debug::LogError(fmt::format("routine not started: \"{}\" is not shown",
                                owner_ ? owner_->Path() : std::string("?")));
    return {};
  }
  // Finished routines are swept out here, which keeps the list from growing with every start.
  std::erase_if(routines_, [](const auto& r) { return r->done; });
  RoutinePtr state = RoutineState::Create();
  Routine::Handle h = routine.Release();
  h.promise().state = state.get();
  state->root = h;
  state->leaf = h;
  state->scheduler = &engine->routines();
  state->owner = this;
  // Listed before its first run, so a StopAllRoutines call made by the routine itself finds it.
  routines_.push_back(state);
  RoutineHandle handle(state);
  state->Resume();
  return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
  const RoutinePtr& state = handle.state();
  // An empty handle, or one from another component, is ignored.
  if (!state || state->owner != this) return;
  state->Stop();
}

void Component::StopAllRoutines() {
  // Stopping a routine may run destructors that start or stop others: work on a snapshot.
  auto running = std::move(routines_);
  routines_.clear();
  for (auto& r : running) r->Stop();
}

void Component::Invoke(std::function<void()> call, float delaySeconds) {
  // The negative period marks a single call; InvokeRepeating accepts only positive ones.
  if (Engine* engine = Engine::TryInstance()) engine->Schedule(*this, std::move(call), delaySeconds, -1.0);
}

void Component::InvokeRepeating(std::function<void()> call, float delaySeconds, float periodSeconds) {
  Engine* engine = Engine::TryInstance();
  if (!engine) return;
  if (periodSeconds <= 0.0f) {
    Debug::LogError(fmt::format("InvokeRepeating on \"{}\": the period must be positive", name()));
    return;
  }
  engine->Schedule(*this, std::move(call), delaySeconds, periodSeconds);
}

void Component::CancelInvoke() {
  if (Engine* engine = Engine::TryInstance()) engine->CancelScheduled(*this);
}

bool Component::IsInvoking() const {
  Engine* engine = Engine::TryInstance();
  return engine && engine->HasScheduled(*this);
}

}  // namespace platform
