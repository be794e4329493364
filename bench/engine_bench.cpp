// Frame-step cost: behaviours updating and routines resuming every frame through the engine,
// beside a plain C++ loop doing the same work on the same kind of data (one virtual call and one
// bare coroutine resume per item, each item allocated on its own as the engine's are), the two
// interleaved pair by pair. Then the engine's cost per item at 1,000, 10,000 and 100,000 objects.
#include <coroutine>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "Interleaved.h"
#include "platform/core/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRounds = 15;

struct Counter {
  long long ticks = 0;
  float value = 0.0f;
};

inline void Work(Counter& c, float dt) {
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

// `count` objects, each with a behaviour, a routine or both.
struct EngineScene {
  platform::Engine engine;
  std::vector<Counter> counters;

  EngineScene(int count, bool behaviours, bool routines) : counters(static_cast<std::size_t>(count)) {
    for (int i = 0; i < count; ++i) {
      platform::GameObject& o = engine.CreateObject("O");
      Counter* counter = &counters[static_cast<std::size_t>(i)];
      if (behaviours) o.AddComponent<Ticker>().counter = counter;
      if (routines) {
        auto& w = o.AddComponent<Waiter>();
        w.counter = counter;
        w.StartRoutine(w.Loop());
      }
    }
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);  // starts done, idle steps pruned
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

// The plain loop: heap-allocated items behind a virtual call, and bare coroutines that do the
// work and suspend, resumed from a vector of handles.
struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update(float dt) = 0;
};
struct PlainTicker final : Updatable {
  Counter* counter = nullptr;
  void Update(float dt) override { Work(*counter, dt); }
};

struct Bare {
  struct promise_type {
    Bare get_return_object() noexcept { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

Bare BareLoop(Counter* counter, const float* dt) {
  for (;;) {
    Work(*counter, *dt);
    co_await std::suspend_always{};
  }
}

struct PlainScene {
  std::vector<Counter> counters;
  std::vector<std::unique_ptr<Updatable>> items;
  std::vector<std::coroutine_handle<>> routines;
  float dt = static_cast<float>(kFrame);

  explicit PlainScene(int count) : counters(static_cast<std::size_t>(count)) {
    for (auto& c : counters) {
      auto t = std::make_unique<PlainTicker>();
      t->counter = &c;
      items.push_back(std::move(t));
      routines.push_back(BareLoop(&c, &dt).handle);
    }
  }
  ~PlainScene() {
    for (auto h : routines) h.destroy();
  }
  PlainScene(const PlainScene&) = delete;
  PlainScene& operator=(const PlainScene&) = delete;
  void Frames(int n) {
    for (int f = 0; f < n; ++f) {
      for (auto& item : items) item->Update(dt);
      for (auto h : routines) h.resume();
    }
  }
};

// Nanoseconds per item of one engine frame, `count` objects each with a behaviour and a routine.
double NanosPerItem(int count) {
  EngineScene scene(count, true, true);
  const int frames = std::max(2, 2000000 / count);
  std::vector<double> rounds;
  scene.Frames(frames);
  for (int i = 0; i < kRounds; ++i) rounds.push_back(bench::Seconds([&] { scene.Frames(frames); }));
  return bench::Median(rounds) / frames / (2.0 * count) * 1e9;
}

}  // namespace

int main() {
  constexpr int kCount = 10000;
  constexpr int kFrames = 50;
  int failed = 0;
  {
    EngineScene engine(kCount, true, true);
    PlainScene plain(kCount);
    const bench::Pairs pairs =
        bench::Interleave(kRounds, bench::Timed([&] { engine.Frames(kFrames); }),
                          bench::Timed([&] { plain.Frames(kFrames); }));
    bench::Info("engine frame, 10,000 behaviours + 10,000 routines", pairs.MedianA() / kFrames * 1e6, " us");
    bench::Info("plain loop, same work", pairs.MedianB() / kFrames * 1e6, " us");
    failed += !bench::Goal("frame-vs-plain-loop", pairs.MedianRatio(), "x", 2.0, true);
  }
  {
    EngineScene behaviours(kCount, true, false);
    std::vector<double> rounds;
    behaviours.Frames(kFrames);
    for (int i = 0; i < kRounds; ++i) rounds.push_back(bench::Seconds([&] { behaviours.Frames(kFrames); }));
    failed += !bench::Goal("behaviour-update", bench::Median(rounds) / kFrames / kCount * 1e9, " ns", 4.0, true);
  }
  {
    EngineScene routines(kCount, false, true);
    std::vector<double> rounds;
    routines.Frames(kFrames);
    for (int i = 0; i < kRounds; ++i) rounds.push_back(bench::Seconds([&] { routines.Frames(kFrames); }));
    failed += !bench::Goal("routine-resume", bench::Median(rounds) / kFrames / kCount * 1e9, " ns", 10.0, true);
  }
  {
    const double at1k = NanosPerItem(1000);
    const double at10k = NanosPerItem(10000);
    const double at100k = NanosPerItem(100000);
    bench::Info("per item at 1,000 objects", at1k, " ns");
    bench::Info("per item at 10,000 objects", at10k, " ns");
    bench::Info("per item at 100,000 objects", at100k, " ns");
    failed += !bench::Goal("scaling-100k-vs-10k", at100k / at10k, "x", 1.5, true);
  }
  return failed ? 1 : 0;
}
