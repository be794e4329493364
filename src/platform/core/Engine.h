#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Journal.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneProvider.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/input/Input.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

// The engine: owns the scenes and their objects, the registry, time, the routine scheduler and
// the services the game reads (log, journal, input, random source, preferences, wall clock).
// There is one instance at a time; Engine::Instance() reaches it.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Registry> registry = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine& Instance();
  [[nodiscard]] static Engine* TryInstance() noexcept { return instance_; }

  // One frame of the given duration (seconds of real time), in the documented order.
  void Step(double frameSeconds);

  [[nodiscard]] Registry& registry() noexcept { return *registry_; }
  [[nodiscard]] TimeState& time() noexcept { return time_; }
  [[nodiscard]] Log& log() noexcept { return log_; }
  [[nodiscard]] Journal& journal() noexcept { return journal_; }
  [[nodiscard]] Random& random() noexcept { return random_; }
  [[nodiscard]] Input& input() noexcept { return input_; }
  [[nodiscard]] PreferenceStore& prefs() noexcept { return *prefs_; }
  void SetPrefs(std::unique_ptr<PreferenceStore> prefs);
  [[nodiscard]] WallClock& clock() noexcept { return *clock_; }
  void SetClock(std::unique_ptr<WallClock> clock);
  [[nodiscard]] RoutineScheduler& routines() noexcept { return scheduler_; }
  [[nodiscard]] AssetLibrary& assets() noexcept { return assets_; }

  template <class S>
  S& AddSystem(std::unique_ptr<S> system) {
    S& added = *system;
    systems_.push_back(std::move(system));
    return added;
  }
  template <class S>
  [[nodiscard]] S* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* found = dynamic_cast<S*>(s.get())) return found;
    return nullptr;
  }

  // Scenes. A load requested now happens at the start of the next frame step; the scenes journal
  // records the request.
  void SetSceneProvider(std::unique_ptr<SceneProvider> provider);
  [[nodiscard]] SceneProvider* sceneProvider() const noexcept { return provider_.get(); }
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  [[nodiscard]] Scene& activeScene() noexcept { return *activeScene_; }
  // The faults of the last scene load that failed (empty after one that succeeded).
  [[nodiscard]] const std::vector<std::string>& lastLoadFaults() const noexcept { return lastLoadFaults_; }
  // Why the preference changes of the last frame were not saved; empty when they were (a frame's
  // changes are committed at its end, and acknowledged once it has ended).
  [[nodiscard]] const std::string& lastPrefsFault() const noexcept { return prefsFault_; }
  [[nodiscard]] Scene& persistentScene() noexcept { return *persistentScene_; }

  // Objects.
  GameObject& CreateObject(std::string name, int layer = 0);
  // Builds a tree from a template at a world placement (under parent when given), attaches and
  // wakes it. Returns null and logs the faults when the template does not build.
  GameObject* Instantiate(const Template& tpl, glm::vec3 position, glm::quat rotation,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(const Template& tpl, GameObject* parent = nullptr);
  // Destroys an object or component at the end of the frame (after `delaySeconds` of game time).
  void Destroy(Object& target, float delaySeconds = 0.0f);
  void DontDestroyOnLoad(GameObject& object);

  // Lookups over the running scene, then persistent objects.
  [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;
  [[nodiscard]] GameObject* FindPath(std::string_view path) const;
  [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
  [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachShown([&](GameObject& o) {
      for (T* c : o.GetComponents<T>()) out.push_back(c);
    });
    return out;
  }
  template <class T>
  [[nodiscard]] T* FindObjectOfType() const {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }
  // Every shown object in scene order (running scene first, then persistent objects).
  void ForEachShown(const std::function<void(GameObject&)>& visit) const;
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;

  // Scheduled calls (Component::Invoke and friends).
  void Schedule(Component& owner, std::function<void()> call, double delay, double period);
  void CancelScheduled(const Component& owner);
  [[nodiscard]] bool HasScheduled(const Component& owner) const;

  // Lifecycle bookkeeping used by GameObject and Component.
  void OnComponentWoken(Component& component);
  void OnComponentLive(Component& component);
  void OnComponentGone(const Component& component);
  // The component became able to run its steps (live and started) or stopped being able to.
  void OnComponentRunnable(const Component& component, bool runnable);
  [[nodiscard]] std::uint64_t NextSequence() noexcept { return ++sequence_; }
  // Runs OnDisable/OnDestroy over a tree and deletes it now (scene teardown, destroy queue).
  void DestroyNow(std::unique_ptr<GameObject> tree);

 private:
  // Entries hold plain pointers for speed: a component that dies is struck off (by its sequence
  // number) before the next step runs, since components die only between steps. Whether the
  // component runs is kept in the entry (set as it goes live, starts or goes dormant), so a step
  // reads no component memory before its call.
  struct StepEntry {
    Component* component = nullptr;
    int priority = 0;
    std::uint64_t sequence = 0;
    bool runnable = false;  // live and started
    bool checked = false;   // has had a turn and overrides this step
  };
  using StepList = std::vector<StepEntry>;
  struct ScheduledCall {
    Ref<Component> owner;
    std::function<void()> call;
    double due = 0.0;
    double period = -1.0;  // < 0: once
    std::uint64_t frame = 0;
    std::uint64_t sequence = 0;
  };
  struct PendingDestroy {
    std::shared_ptr<ObjectAnchor> anchor;
    double due = 0.0;
  };

  static bool Before(const StepEntry& a, const StepEntry& b) noexcept;
  void MergePending(StepList& list, StepList& pending);
  void RunStep(StepList& list, StepList& pending, std::uint8_t skipFlag, void (Component::*step)());
  void RunStarts();
  void RunPhysicsSteps();
  void RunScheduledCalls();
  void PerformSceneLoad();
  void CommitPreferences();
  void ProcessDestroyQueue();
  void DestroyComponentNow(Component& component);
  void Compact();
  void SyncSchedulerClock();
  // Whether a due time in game seconds has come (within kDueTolerance).
  [[nodiscard]] bool IsDue(double dueTime) const noexcept { return dueTime <= time_.time + kDueTolerance; }

  static Engine* instance_;

  std::unique_ptr<Registry> registry_;
  TimeState time_;
  Log log_;
  Journal journal_;
  Random random_{1};
  Input input_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<WallClock> clock_;
  RoutineScheduler scheduler_;
  AssetLibrary assets_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;

  std::unique_ptr<SceneProvider> provider_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::optional<std::string> pendingLoad_;
  std::vector<std::string> lastLoadFaults_;
  std::string prefsFault_;
  bool prefsFailing_ = false;

  StepList fixedList_, updateList_, lateList_;
  StepList fixedPending_, updatePending_, latePending_;
  std::vector<StepEntry> startQueue_;
  std::vector<ScheduledCall> scheduled_;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::uint64_t> goneSequences_;
  double fixedAccumulator_ = 0.0;
  std::uint64_t sequence_ = 0;
  bool compactNeeded_ = false;
};

}  // namespace platform
