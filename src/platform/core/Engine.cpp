/*
 * Runs the game loop and owns what it drives: the scenes, the systems, the scheduler and the
 * queues of work waiting for their turn. Step takes one frame through a fixed order: scene load,
 * Start calls, time, physics steps, Update, routines and scheduled calls, tweens, LateUpdate,
 * end-of-frame routines, destruction and the preference commit. Components enter through the
 * OnComponent calls and wait in pending lists or queues, so the lists being walked keep their
 * shape. Removal is likewise delayed: entries are marked dead and Compact sweeps them out between
 * steps.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "platform/PlatformRegistry.h"
#include "platform/core/Math.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/ui/TweenSystem.h"

namespace platform {

Engine* Engine::instance_ = nullptr;

namespace {
// Physics steps are taken while the accumulated game time covers one; the tolerance absorbs the
// rounding of repeated frame durations such as 1/60 s.
constexpr double kStepTolerance = 1e-9;
// A repeating call that fell behind catches up, but never loops without bound in one frame.
constexpr int kMaxCatchUpCalls = 1000;
// Physics steps per frame at most; game time beyond them is dropped, as engines do, so that a long
// frame or a large time scale cannot step without end.
constexpr int kMaxPhysicsStepsPerFrame = 250;

// Visits a parent before its children. An object being destroyed is left out with its whole
// subtree, and so is a hidden one when shownOnly is set.
void ForEachInTree(GameObject& o, const std::function<void(GameObject&)>& visit, bool shownOnly) {
  if (o.IsDestroying() || (shownOnly && !o.activeInHierarchy())) return;
  visit(o);
  // Children may be added by the visitor: iterate by index.
  for (std::size_t i = 0; i < o.children().size(); ++i) ForEachInTree(*o.children()[i], visit, shownOnly);
}
}  // namespace

Engine::Engine(std::unique_ptr<Registry> registry)
    : registry_(std::move(registry)),
      prefs_(std::make_unique<MemoryPreferenceStore>()),
      clock_(std::make_unique<ManualWallClock>(*DateTime::Parse("2026-01-01T12:00:00"))),
      activeScene_(std::make_unique<Scene>("", -1)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  // Throwing here leaves the running engine in place, because the destructor does not run for an
  // object whose constructor threw.
  if (instance_) throw std::logic_error("only one Engine may exist at a time");
  instance_ = this;
  if (!registry_) {
    registry_ = std::make_unique<Registry>();
    RegisterPlatformTypes(*registry_);
  }
  persistentScene_->persistent_ = true;
  AddSystem(std::make_unique<PhysicsWorld>());
  AddSystem(std::make_unique<NavSystem>());
  AddSystem(std::make_unique<TweenSystem>());
}

Engine::~Engine() {
  // Tear down while the instance is still reachable: OnDisable/OnDestroy may call the engine.
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    // The list is read afresh for each root, so roots that an OnDestroy adds to this scene
    // meanwhile are torn down too.
    while (!scene->roots_.empty()) {
      std::unique_ptr<GameObject> root = std::move(scene->roots_.back());
      scene->roots_.pop_back();
      DestroyNow(std::move(root));
    }
  }
  // Done before instance_ is cleared, so code that runs while these are released still finds the
  // engine.
  scheduler_.Clear();
  scheduled_.clear();
  systems_.clear();
  instance_ = nullptr;
}

Engine& Engine::Instance() {
  // Precondition: an Engine is alive. The check is gone in builds with NDEBUG.
  assert(instance_ && "no engine is running");
  return *instance_;
}

void Engine::SetPrefs(std::unique_ptr<PreferenceStore> prefs) { prefs_ = std::move(prefs); }

// Step moves the clock along only when it is a ManualWallClock; another kind has to keep its own
// time.
void Engine::SetClock(std::unique_ptr<WallClock> clock) { clock_ = std::move(clock); }

void Engine::SetSceneProvider(std::unique_ptr<SceneProvider> provider) { provider_ = std::move(provider); }

void Engine::Step(double frameSeconds) {
  // The negated comparison also catches NaN. A negative, NaN or infinite length counts as 0, and
  // the frame still goes through every stage.
  if (!(frameSeconds >= 0.0) || !std::isfinite(frameSeconds)) frameSeconds = 0.0;
  Compact();  // components deleted between steps (a tree torn down or released by a tool) drop out
  ++time_.frameCount;
  input_.BeginFrame(static_cast<float>(frameSeconds));
  // During the scene load and the Start calls the scheduler sees the new frame number together
  // with the time of the frame before.
  SyncSchedulerClock();

  // Loading comes before the Start calls, so components that the new scene queues are started in
  // this same frame.
  PerformSceneLoad();  // 1
  RunStarts();         // 2

  // 3: time.
  time_.unscaledDeltaTime = mathf::ToFloatSaturated(frameSeconds);
  // The totals add the double amounts, not the floats handed to components, so the rounding to
  // float does not build up over the frames.
  time_.unscaledTime += frameSeconds;
  double gameDelta = frameSeconds * static_cast<double>(time_.timeScale);
  time_.deltaTime = mathf::ToFloatSaturated(gameDelta);
  time_.time += gameDelta;
  // The wall clock follows real frame time and ignores the time scale.
  if (auto* manual = dynamic_cast<ManualWallClock*>(clock_.get())) manual->Advance(frameSeconds);
  fixedAccumulator_ += gameDelta;
  SyncSchedulerClock();

  RunPhysicsSteps();  // 4

  RunStep(updateList_, updatePending_, Component::kSkipUpdate, &Component::Update);  // 5
  // Systems get their turn after the last Update, so they work on what the components decided this
  // frame.
  for (auto& s : systems_) s->AfterUpdate(time_.deltaTime);

  SyncSchedulerClock();  // 6
  scheduler_.ResumeFrame();
  RunScheduledCalls();

  for (auto& s : systems_) s->TweenStep(time_.deltaTime, time_.unscaledDeltaTime);  // 7

  RunStep(lateList_, latePending_, Component::kSkipLateUpdate, &Component::LateUpdate);  // 8

  scheduler_.ResumeEndOfFrame();  // 9

  // Destruction waits until the components and routines have had their turn. Compact follows at
  // once to drop the list entries of what was just freed.
  ProcessDestroyQueue();  // 10
  Compact();

  // Comes last, so preferences written in an OnDestroy of this frame are part of this commit.
  CommitPreferences();  // 11
}

void Engine::CommitPreferences() {
  prefsFault_ = prefs_->Commit();
  // A failure that lasts is logged once, when it begins.
  if (!prefsFault_.empty() && !prefsFailing_) Debug::LogError(prefsFault_);
  // A success clears the flag, so the next failure is logged again.
  prefsFailing_ = !prefsFault_.empty();
}

void Engine::SyncSchedulerClock() {
  scheduler_.SetClock({time_.time, time_.unscaledTime, time_.frameCount});
}

// The lower priority number runs first, and equal priorities run in order of sequence. Merging and
// the binary search in OnComponentRunnable both rely on this order.
bool Engine::Before(const StepEntry& a, const StepEntry& b) noexcept {
  return a.priority != b.priority ? a.priority < b.priority : a.sequence < b.sequence;
}

// Sorts only the newcomers and merges them in, which keeps the list sorted: priorities -10, 0 with
// 5, -20 pending become -20, -10, 0, 5.
void Engine::MergePending(StepList& list, StepList& pending) {
  if (pending.empty()) return;
  std::sort(pending.begin(), pending.end(), Before);
  // Kept as an index because the insert may reallocate and invalidate iterators.
  auto middle = static_cast<std::ptrdiff_t>(list.size());
  list.insert(list.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
  pending.clear();
  std::inplace_merge(list.begin(), list.begin() + middle, list.end(), Before);
}

void Engine::RunStep(StepList& list, StepList& pending, std::uint8_t skipFlag, void (Component::*step)()) {
  MergePending(list, pending);
  // Components added during the step wait in `pending`, so `list` is stable while it runs.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    StepEntry& e = list[i];
    // Read at each turn, so a component switched off by an earlier one in this step is passed
    // over.
    if (!e.runnable) continue;
    Component* c = e.component;
    (c->*step)();
    if (e.checked) continue;
    // After its first turn a component that does not override the step leaves the list.
    if (c->skip_ & skipFlag) {
      // The entry is emptied, not erased, so the indexes of this loop hold. Its priority and
      // sequence stay, which keeps the list sorted for searches until Compact removes it.
      e.component = nullptr;
      e.runnable = false;
      compactNeeded_ = true;
    } else {
      e.checked = true;
    }
  }
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  // The queue is taken away first: components that go live during a Start land in the fresh queue
  // and are started in the next frame.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  std::stable_sort(queue.begin(), queue.end(), Before);
  // A Start may destroy others only at the end of the frame, so every pointer here stays valid.
  for (const StepEntry& e : queue) {
    Component* c = e.component;
    // A component that is no longer live is skipped and leaves the queue; it needs another
    // OnComponentLive to get its Start.
    if (c && c->live_ && !c->started_ && !c->IsGone()) c->RunStart();
  }
}

// Takes as many fixed steps as the accumulated game time covers and carries the rest over. With a
// step of 0.02, a frame of 0.05 takes two and leaves 0.01; the next 0.05 makes 0.06 and takes
// three.
void Engine::RunPhysicsSteps() {
  const double step = time_.fixedDeltaTime;
  if (time_.timeScale <= 0.0f) return;
  const float frameDelta = time_.deltaTime;
  time_.inFixedStep = true;
  // Code that reads deltaTime inside a fixed step gets the step length; the frame's own value is
  // put back after the loop.
  time_.deltaTime = time_.fixedDeltaTime;
  int steps = 0;
  while (fixedAccumulator_ + kStepTolerance >= step) {
    // Counted before the step is taken: 250 steps run, and only when a 251st is due is the
    // remaining time dropped.
    if (++steps > kMaxPhysicsStepsPerFrame) {
      Debug::LogWarning(fmt::format("physics fell behind: {:g} s of game time dropped after {} steps this frame",
                                    fixedAccumulator_, kMaxPhysicsStepsPerFrame));
      fixedAccumulator_ = 0.0;
      break;
    }
    // Because of the tolerance this may end a hair below zero, which the next frame makes up.
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    // Components go first, then routines, then the systems, so whatever the first two change is in
    // place when physics advances.
    RunStep(fixedList_, fixedPending_, Component::kSkipFixedUpdate, &Component::FixedUpdate);
    scheduler_.ResumeFixedStep();
    for (auto& s : systems_) s->PhysicsStep(time_.fixedDeltaTime);
  }
  time_.inFixedStep = false;
  time_.deltaTime = frameDelta;
}

// Enters the component in all three lists whether or not it overrides the steps; RunStep weeds out
// the idle entries after their first turn. Until the component is live and started the entries are
// present but off, and OnComponentRunnable turns them on.
void Engine::OnComponentWoken(Component& component) {
  StepEntry e{&component, component.priority_, component.sequence_, component.live_ && component.started_};
  fixedPending_.push_back(e);
  updatePending_.push_back(e);
  latePending_.push_back(e);
}

void Engine::OnComponentLive(Component& component) {
  startQueue_.push_back({&component, component.priority_, component.sequence_});
}

// The main lists are sorted and can be searched by priority and sequence; the pending ones are
// not, so they are scanned. A component's priority must therefore stay what it was when its
// entries were made. Emptied entries are left off.
void Engine::OnComponentRunnable(const Component& component, bool runnable) {
  const StepEntry key{nullptr, component.priority_, component.sequence_};
  for (StepList* list : {&fixedList_, &updateList_, &lateList_}) {
    auto it = std::lower_bound(list->begin(), list->end(), key, Before);
    if (it != list->end() && it->sequence == key.sequence && it->component) it->runnable = runnable;
  }
  for (StepList* list : {&fixedPending_, &updatePending_, &latePending_})
    for (StepEntry& e : *list)
      if (e.sequence == key.sequence && e.component) e.runnable = runnable;
}

// Notes only the sequence number, since the component may be freed before Compact gets to its
// entries.
void Engine::OnComponentGone(const Component& component) {
  goneSequences_.push_back(component.sequence_);
  compactNeeded_ = true;
}

// A negative delay counts as 0, and a negative period means a single call. The frame number is
// stored so that even a call without delay waits for a later frame.
void Engine::Schedule(Component& owner, std::function<void()> call, double delay, double period) {
  scheduled_.push_back({Ref<Component>(&owner), std::move(call), time_.time + std::max(0.0, delay), period,
                        time_.frameCount, NextSequence()});
}

void Engine::CancelScheduled(const Component& owner) {
  for (ScheduledCall& s : scheduled_)
    if (s.owner.Get() == &owner) {
      // Only marked, not erased: RunScheduledCalls may be in the middle of the list, holding
      // indexes into it, when a call cancels.
      s.owner.Reset();
      compactNeeded_ = true;
    }
}

bool Engine::HasScheduled(const Component& owner) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(),
                     [&](const ScheduledCall& s) { return s.owner.Get() == &owner; });
}

void Engine::RunScheduledCalls() {
  // Due calls run in order of their due time; calls scheduled meanwhile wait for a later frame.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < scheduled_.size(); ++i)
    if (scheduled_[i].owner && scheduled_[i].frame < time_.frameCount && IsDue(scheduled_[i].due))
      due.push_back(i);
  std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    return scheduled_[a].due != scheduled_[b].due ? scheduled_[a].due < scheduled_[b].due
                                                  : scheduled_[a].sequence < scheduled_[b].sequence;
  });
  for (std::size_t index : due) {
    for (int n = 0; n < kMaxCatchUpCalls; ++n) {
      ScheduledCall& s = scheduled_[index];
      // Tested again before each repeat, because the call just made, or another one due, may have
      // cancelled this entry.
      if (!s.owner || !IsDue(s.due)) break;
      auto call = s.call;  // the call may schedule more and grow the list
      // The entry is settled before its call runs, so HasScheduled no longer counts a single call
      // from within that call. A repeating call moves on by its period: due at 1.0 with period 0.1
      // and the time at 1.25, it runs for 1.0, 1.1 and 1.2, then waits for 1.3.
      if (s.period < 0.0) s.owner.Reset();
      else s.due += s.period;
      compactNeeded_ = compactNeeded_ || scheduled_[index].period < 0.0;
      call();
    }
  }
}

// Only notes the request; the next Step carries it out. Of several requests before then the last
// one wins, though each is written to the journal.
void Engine::LoadScene(std::string_view name) {
  journal_.Write("scenes", time_.unscaledTime, fmt::format("load {}", name));
  pendingLoad_ = std::string(name);
}

// The index is turned into a name right away. An unknown index is logged and leaves an earlier
// pending request as it was.
void Engine::LoadScene(int buildIndex) {
  std::optional<std::string> name = provider_ ? provider_->NameAt(buildIndex) : std::nullopt;
  if (!name) {
    journal_.Write("scenes", time_.unscaledTime, fmt::format("load {}", buildIndex));
    Debug::LogError(fmt::format("no scene at build index {}", buildIndex));
    return;
  }
  LoadScene(*name);
}

void Engine::PerformSceneLoad() {
  if (!pendingLoad_) return;
  std::string name = std::move(*pendingLoad_);
  // Cleared before anything is built or woken, so a load requested by the new scene's own
  // components is kept for the next frame.
  pendingLoad_.reset();
  lastLoadFaults_.clear();
  if (!provider_) {
    lastLoadFaults_.push_back(fmt::format("scene \"{}\" not loaded: no scene source", name));
    Debug::LogError(lastLoadFaults_.back());
    return;
  }
  std::string canonical = name;
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<std::string> faults;
  // The new objects are built before the old scene is touched, so a failed load leaves the current
  // scene running.
  if (!provider_->Build(name, canonical, roots, faults)) {
    if (faults.empty()) faults.push_back(fmt::format("scene \"{}\" did not load", name));
    for (const std::string& f : faults) Debug::LogError(f);
    lastLoadFaults_ = std::move(faults);
    return;
  }
  // The systems are told while the old scene's objects still exist.
  for (auto& s : systems_) s->SceneUnloading(*activeScene_);
  while (!activeScene_->roots_.empty()) {
    std::unique_ptr<GameObject> root = std::move(activeScene_->roots_.back());
    activeScene_->roots_.pop_back();
    DestroyNow(std::move(root));
  }
  // Sweeps out the entries of the old components before the new ones add theirs.
  Compact();
  int index = provider_->BuildIndexOf(canonical).value_or(-1);
  activeScene_ = std::make_unique<Scene>(canonical, index);
  // Roots the provider marked persistent wake with the rest, then move to the persistent scene.
  std::vector<GameObject*> persistentRoots;
  // The raw pointers stay good when the vector is moved below, since only the ownership changes
  // hands.
  for (const auto& root : roots)
    if (root->persistent()) persistentRoots.push_back(root.get());
  activeScene_->AttachRoots(std::move(roots));
  for (GameObject* root : persistentRoots) DontDestroyOnLoad(*root);
  for (auto& s : systems_) s->SceneLoaded(*activeScene_);
}

GameObject& Engine::CreateObject(std::string name, int layer) {
  auto object = std::make_unique<GameObject>(std::move(name));
  // Set before attaching, so components and systems never meet the object in the scene with the
  // wrong layer.
  object->SetLayer(layer);
  return activeScene_->AttachRoot(std::move(object));
}

// Returns null, with the faults logged, when the template cannot be built. The tree keeps the
// placement the template gives it.
GameObject* Engine::Instantiate(const Template& tpl, GameObject* parent) {
  std::vector<std::string> faults;
  std::unique_ptr<GameObject> tree = tpl.Build(faults);
  if (!tree) {
    for (const std::string& f : faults) Debug::LogError(f);
    return nullptr;
  }
  if (parent) return &parent->AdoptChild(std::move(tree));
  return &activeScene_->AttachRoot(std::move(tree));
}

// Position and rotation are world values with or without a parent: under an unrotated, unscaled
// parent at x = 10, a position of x = 12 ends up as a local x of 2.
GameObject* Engine::Instantiate(const Template& tpl, glm::vec3 position, glm::quat rotation,
                                GameObject* parent) {
  std::vector<std::string> faults;
  std::unique_ptr<GameObject> tree = tpl.Build(faults);
  if (!tree) {
    for (const std::string& f : faults) Debug::LogError(f);
    return nullptr;
  }
  // Place before waking, so Awake and OnEnable see the final placement.
  GameObject* placed = tree.get();
  if (parent) {
    placed->parent_ = parent;  // temporarily linked so world placement resolves against it
    placed->transform().SetPosition(position);
    placed->transform().SetRotation(rotation);
    // The link was one-sided, as the parent does not list the child yet; AdoptChild makes the real
    // one.
    placed->parent_ = nullptr;
    return &parent->AdoptChild(std::move(tree));
  }
  // A root has no parent to resolve against, so local and world placement are the same.
  placed->transform().SetLocalPosition(position);
  placed->transform().SetLocalRotation(rotation);
  return &activeScene_->AttachRoot(std::move(tree));
}

// Only queues the target. The delay runs in game time, so a time scale of 0 holds it back, and a
// negative delay counts as 0. The queue keeps the anchor, not the object, so a target that goes
// away earlier is noticed.
void Engine::Destroy(Object& target, float delaySeconds) {
  destroyQueue_.push_back({target.Anchor(), time_.time + std::max(0.0f, delaySeconds)});
}

// The whole tree moves, starting from the topmost parent of the given object. A tree that belongs
// to no scene is left alone.
void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  if (root->scene() == persistentScene_.get()) return;
  Scene* from = root->scene();
  std::unique_ptr<GameObject> moved = from ? from->ReleaseRoot(*root) : nullptr;
  if (!moved) return;
  // Moving between scenes keeps the object shown: no disable/enable round trip.
  persistentScene_->roots_.push_back(std::move(moved));
  root->SetSceneRecursive(persistentScene_.get(), true);
}

void Engine::ProcessDestroyQueue() {
  // An OnDestroy may queue further objects, which the next pass takes. The limit stops an endless
  // chain; what is left waits for the next frame.
  for (int pass = 0; pass < 8 && !destroyQueue_.empty(); ++pass) {
    std::vector<Object*> due;
    std::vector<PendingDestroy> later;
    for (PendingDestroy& d : destroyQueue_) {
      if (!d.anchor->target) continue;
      if (IsDue(d.due)) due.push_back(d.anchor->target);
      else later.push_back(std::move(d));
    }
    destroyQueue_ = std::move(later);
    if (due.empty()) return;
    // Destroying one target can free another in the list, such as a child queued along with its
    // parent. The anchors are therefore collected first and each target is read again just before
    // its turn.
    std::vector<std::shared_ptr<ObjectAnchor>> anchors;
    for (Object* o : due) anchors.push_back(o->Anchor());
    for (const auto& anchor : anchors) {
      Object* o = anchor->target;
      if (!o || o->IsDestroying()) continue;
      if (auto* object = dynamic_cast<GameObject*>(o)) {
        std::unique_ptr<GameObject> tree;
        // The tree is detached from its parent or scene first, which hands its ownership to this
        // function.
        if (GameObject* parent = object->parent()) tree = parent->ReleaseChild(*object);
        else if (Scene* scene = object->scene()) tree = scene->ReleaseRoot(*object);
        if (tree) DestroyNow(std::move(tree));
      } else if (auto* component = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(*component);
      }
    }
  }
}

// Tears a detached tree down in stages, each finished for the whole tree before the next: mark,
// put to sleep, run the destroy hooks, free.
void Engine::DestroyNow(std::unique_ptr<GameObject> tree) {
  if (!tree) return;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.MarkDestroying();
    for (const auto& child : o.children()) mark(*child);
  };
  // Marked first so that hooks running below find the whole tree on its way out; object searches
  // and the destroy queue skip marked objects.
  mark(*tree);
  std::vector<Component*> waking;
  std::vector<Component*> sleeping;
  tree->ApplyShown(false, waking, sleeping);
  for (Component* c : sleeping) c->GoDormant();
  std::function<void(GameObject&)> destroy = [&](GameObject& o) {
    for (const auto& c : o.components()) c->RunDestroy();
    for (const auto& child : o.children()) destroy(*child);
  };
  destroy(*tree);
  // Memory is released only after the last hook, so a hook can still reach its siblings, parent
  // and children within the tree.
  tree.reset();
  compactNeeded_ = true;
}

void Engine::DestroyComponentNow(Component& component) {
  GameObject* owner = component.owner_;
  component.MarkDestroying();
  component.RunDestroy();
  if (owner) {
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    // Erasing frees the component, so the reference must not be used from here on.
    if (it != list.end()) list.erase(it);
  }
  compactNeeded_ = true;
}

// Must not run while a step list is being walked, because erasing shifts the indexes. Erasing
// keeps the order of the rest, so the lists stay sorted.
void Engine::Compact() {
  if (!compactNeeded_) return;
  compactNeeded_ = false;
  std::sort(goneSequences_.begin(), goneSequences_.end());
  // Compares sequence numbers and never looks through the pointer, which may already lead to freed
  // memory.
  auto dead = [&](const StepEntry& e) {
    return !e.component || std::binary_search(goneSequences_.begin(), goneSequences_.end(), e.sequence);
  };
  for (StepList* list : {&fixedList_, &updateList_, &lateList_, &fixedPending_, &updatePending_, &latePending_})
    std::erase_if(*list, dead);
  std::erase_if(startQueue_, dead);
  std::erase_if(scheduled_, [](const ScheduledCall& s) { return !s.owner; });
  goneSequences_.clear();
}

GameObject* Engine::FindPath(std::string_view path) const {
  if (GameObject* o = activeScene_->FindPath(path)) return o;
  return persistentScene_->FindPath(path);
}

// A text with a slash is taken as a path. If the object at that path is hidden the result is null,
// and no shown object elsewhere is looked for.
GameObject* Engine::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* o = FindPath(nameOrPath);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  GameObject* found = nullptr;
  ForEachShown([&](GameObject& o) {
    // The walk cannot be stopped early, so the test on found keeps the first match.
    if (!found && o.name() == nameOrPath) found = &o;
  });
  return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachShown([&](GameObject& o) {
    if (!found && o.CompareTag(tag)) found = &o;
  });
  return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachShown([&](GameObject& o) {
    if (o.CompareTag(tag)) out.push_back(&o);
  });
  return out;
}

// The active scene comes before the persistent one, so searches that take the first match prefer
// it. Roots are walked by index because the visitor may add some.
void Engine::ForEachShown(const std::function<void(GameObject&)>& visit) const {
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (std::size_t i = 0; i < scene->roots().size(); ++i) ForEachInTree(*scene->roots()[i], visit, true);
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (std::size_t i = 0; i < scene->roots().size(); ++i) ForEachInTree(*scene->roots()[i], visit, false);
}

namespace Time {
float deltaTime() { return Engine::Instance().time().deltaTime; }
float unscaledDeltaTime() { return Engine::Instance().time().unscaledDeltaTime; }
float time() { return mathf::ToFloatSaturated(Engine::Instance().time().time); }
float unscaledTime() { return mathf::ToFloatSaturated(Engine::Instance().time().unscaledTime); }
float fixedDeltaTime() { return Engine::Instance().time().fixedDeltaTime; }
float timeScale() { return Engine::Instance().time().timeScale; }
// Negative values and NaN both fail the comparison and become 0, which pauses game time.
void SetTimeScale(float scale) { Engine::Instance().time().timeScale = scale >= 0.0f ? scale : 0.0f; }
std::uint64_t frameCount() { return Engine::Instance().time().frameCount; }
}  // namespace Time

}  // namespace platform
