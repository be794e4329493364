// Frame-step cost: 10,000 behaviours updating and 10,000 routines resuming each frame, each beside
// a plain loop doing the same work on the same data, so the engine's overhead reads as a ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace {

constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 60.0;

struct Counter {
  long long ticks = 0;
  float value = 0.0f;
};

void Work(Counter& c, float dt) {
  ++c.ticks;
  c.value += dt;
}

class Ticker final : public platform::Component {
 public:
  Counter* counter = nullptr;
  void Update() override { Work(*counter, platform::Time::deltaTime()); }
};

class Waiter final : public platform::Component {
 public:
  Counter* counter = nullptr;
  platform::Routine Loop() {
    for (;;) {
      Work(*counter, platform::Time::deltaTime());
      co_await platform::NextFrame();
    }
  }
};

struct Scene {
  platform::Engine engine;
  std::vector<Counter> counters = std::vector<Counter>(kCount);

  Scene(bool behaviours, bool routines) {
    for (int i = 0; i < kCount; ++i) {
      platform::GameObject& o = engine.CreateObject("O");
      if (behaviours) o.AddComponent<Ticker>().counter = &counters[static_cast<std::size_t>(i)];
      if (routines) {
        auto& w = o.AddComponent<Waiter>();
        w.counter = &counters[static_cast<std::size_t>(i)];
        w.StartRoutine(w.Loop());
      }
    }
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);  // starts done, idle steps pruned
  }
};

void BM_FrameStep_Behaviours(benchmark::State& state) {
  Scene scene(true, false);
  for (auto _ : state) scene.engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameStep_Routines(benchmark::State& state) {
  Scene scene(false, true);
  for (auto _ : state) scene.engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["ns_per_resume"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameStep_BehavioursAndRoutines(benchmark::State& state) {
  Scene scene(true, true);
  for (auto _ : state) scene.engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kCount * 2);
}

// Baselines: the same work over the same data, without the engine. The virtual-call loop is what
// any component model pays at least; the direct loop is the floor.
struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update(float dt) = 0;
};
struct PlainTicker final : Updatable {
  Counter* counter = nullptr;
  void Update(float dt) override { Work(*counter, dt); }
};

void BM_Baseline_VirtualLoop(benchmark::State& state) {
  std::vector<Counter> counters(kCount);
  std::vector<std::unique_ptr<Updatable>> items;
  for (auto& c : counters) {
    auto t = std::make_unique<PlainTicker>();
    t->counter = &c;
    items.push_back(std::move(t));
  }
  for (auto _ : state) {
    for (auto& item : items) item->Update(static_cast<float>(kFrame));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["ns_per_item"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Baseline_DirectLoop(benchmark::State& state) {
  std::vector<Counter> counters(kCount);
  for (auto _ : state) {
    for (auto& c : counters) Work(c, static_cast<float>(kFrame));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["ns_per_item"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FrameStep_Behaviours);
BENCHMARK(BM_FrameStep_Routines);
BENCHMARK(BM_FrameStep_BehavioursAndRoutines);
BENCHMARK(BM_Baseline_VirtualLoop);
BENCHMARK(BM_Baseline_DirectLoop);
BENCHMARK_MAIN();
