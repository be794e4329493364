/*
 * Runs one component through its whole life in a bare engine, with a timed routine started from
 * Start, and compares the order of the recorded calls.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace platform {
namespace {

struct Recorder : Component {
  std::vector<std::string>* out = nullptr;
  void Awake() override { out->push_back("Awake"); }
  void OnEnable() override { out->push_back("OnEnable"); }
  void Start() override {
    out->push_back("Start");
    StartRoutine(Waits());
  }
  void Update() override { out->push_back("Update"); }
  void OnDisable() override { out->push_back("OnDisable"); }
  void OnDestroy() override { out->push_back("OnDestroy"); }
  Routine Waits() {
    out->push_back("routine begins");
    co_await WaitSeconds(0.05);
    out->push_back("routine after wait");
  }
};

TEST(EngineSmoke, LifecycleAndRoutine) {
  Engine engine;
  std::vector<std::string> log;
  GameObject& o = engine.CreateObject("A");
  auto r = std::make_unique<Recorder>();
  // Must be set before AddComponent, which calls Awake at once, and Awake writes through this
  // pointer.
  r->out = &log;
  o.AddComponent(std::move(r));
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
  for (int i = 0; i < 4; ++i) engine.Step(0.02);
  // StartRoutine runs the routine up to its first wait immediately, hence its line before the
  // first Update.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "routine begins", "Update",
                                           "Update", "Update", "routine after wait", "Update"}));
  log.clear();
  engine.Destroy(o);
  // The object still gets this frame's Update before it is torn down.
  engine.Step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"Update", "OnDisable", "OnDestroy"}));
  EXPECT_EQ(engine.Find("A"), nullptr);
}

}  // namespace
}  // namespace platform
