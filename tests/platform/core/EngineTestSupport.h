#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace platform::test {

// What components and systems did, in order, as "label.Step" lines.
struct Trace {
  std::vector<std::string> lines;

  void Add(std::string_view label, std::string_view step) {
    lines.push_back(std::string(label) + "." + std::string(step));
  }
  // The lines recorded so far, leaving the trace empty.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  // The recorded lines whose step is one of `steps`.
  [[nodiscard]] std::vector<std::string> Only(std::initializer_list<std::string_view> steps) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      std::string_view step = std::string_view(line).substr(line.rfind('.') + 1);
      if (std::find(steps.begin(), steps.end(), step) != steps.end()) out.push_back(line);
    }
    return out;
  }
};

using Lines = std::vector<std::string>;

// Records every lifecycle step it receives; `react` runs after each one, for tests that act
// from inside a step.
class Probe : public Component {
 public:
  Trace* trace = nullptr;
  std::string label;
  std::function<void(std::string_view step)> react;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 protected:
  void Note(std::string_view step) {
    if (trace) trace->Add(label, step);
    if (react) react(step);
  }
};

// Probes of their own types, for execution priorities registered per type.
class EarlyProbe : public Probe {};
class LateProbe : public Probe {};

// Records only its teardown, so it stays out of the per-frame steps.
class TeardownProbe : public Component {
 public:
  Trace* trace = nullptr;
  std::string label;
  void OnDisable() override { trace->Add(label, "OnDisable"); }
  void OnDestroy() override { trace->Add(label, "OnDestroy"); }
};

// Counts destructions: a routine's locals are destroyed when it ends or is stopped.
struct DestructionCounter {
  int* count;
  explicit DestructionCounter(int* count) : count(count) {}
  DestructionCounter(const DestructionCounter&) = delete;
  DestructionCounter& operator=(const DestructionCounter&) = delete;
  ~DestructionCounter() { ++*count; }
};

// A template built by code: each Build calls the function.
class CodeTemplate final : public Template {
 public:
  CodeTemplate(std::string name, std::function<std::unique_ptr<GameObject>()> build)
      : name_(std::move(name)), build_(std::move(build)) {}
  [[nodiscard]] const std::string& name() const override { return name_; }
  [[nodiscard]] std::unique_ptr<GameObject> Build(std::vector<std::string>&) const override { return build_(); }

 private:
  std::string name_;
  std::function<std::unique_ptr<GameObject>()> build_;
};

// Scenes built by code, in build order.
class CodeSceneProvider final : public SceneProvider {
 public:
  using Builder = std::function<std::vector<std::unique_ptr<GameObject>>()>;

  void Add(std::string name, Builder build) {
    order_.push_back(name);
    scenes_[std::move(name)] = std::move(build);
  }
  [[nodiscard]] std::optional<int> BuildIndexOf(const std::string& name) const override {
    auto it = std::find(order_.begin(), order_.end(), name);
    if (it == order_.end()) return std::nullopt;
    return static_cast<int>(it - order_.begin());
  }
  [[nodiscard]] std::optional<std::string> NameAt(int buildIndex) const override {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order_.size())) return std::nullopt;
    return order_[static_cast<std::size_t>(buildIndex)];
  }
  bool Build(const std::string& name, std::string& canonicalName, std::vector<std::unique_ptr<GameObject>>& roots,
             std::vector<std::string>& faults) override {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
      faults.push_back(name + ": no such scene");
      return false;
    }
    canonicalName = name;
    roots = it->second();
    return true;
  }

 private:
  std::vector<std::string> order_;
  std::map<std::string, Builder> scenes_;
};

// A running engine with a trace; registers the probe types with their priorities.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.registry().Component<Probe>("Test::Probe");
    engine.registry().Component<EarlyProbe>("Test::EarlyProbe").Base<Probe>().Priority(-10);
    engine.registry().Component<LateProbe>("Test::LateProbe").Base<Probe>().Priority(10);
  }

  // Reactions capture the test body's locals, which are gone by the time the engine tears the
  // scene down.
  void TearDown() override {
    engine.ForEachObject([](GameObject& o) {
      for (Probe* p : o.GetComponents<Probe>()) p->react = nullptr;
    });
  }

  template <class T = Probe>
  T& AddProbe(GameObject& object, std::string label, std::function<void(std::string_view)> react = nullptr) {
    auto probe = std::make_unique<T>();
    probe->trace = &trace;
    probe->label = std::move(label);
    probe->react = std::move(react);
    return static_cast<T&>(object.AddComponent(std::move(probe)));
  }
  TeardownProbe& AddTeardownProbe(GameObject& object, std::string label) {
    auto probe = std::make_unique<TeardownProbe>();
    probe->trace = &trace;
    probe->label = std::move(label);
    return static_cast<TeardownProbe&>(object.AddComponent(std::move(probe)));
  }
  void StepFrames(int frames, double seconds = 0.02) {
    for (int i = 0; i < frames; ++i) engine.Step(seconds);
  }
  // Log lines written at error level.
  [[nodiscard]] Lines Errors() {
    Lines out;
    for (const std::string& line : engine.log().Lines())
      if (line.starts_with("error: ")) out.push_back(line);
    return out;
  }

  Trace trace;  // declared first: the engine's teardown still reports to it
  Engine engine;
};

}  // namespace platform::test
