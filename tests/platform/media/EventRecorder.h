#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformRegistry.h"
#include "platform/core/Engine.h"

namespace platform {

// Receives animation events as messages and notes each with the game time it arrived at.
struct EventRecorder : Component {
  struct Entry {
    std::string method;
    double time = 0.0;
    float argument = 0.0f;
  };
  std::vector<Entry> entries;
  std::function<void(const std::string&)> onEvent;  // runs after each entry is noted

  void Note(const std::string& method, float argument = 0.0f) {
    entries.push_back({method, Engine::Instance().time().time, argument});
    if (onEvent) onEvent(method);
  }
  void Hit() { Note("Hit"); }
  void End() { Note("End"); }
  void Damage(float amount) { Note("Damage", amount); }

  [[nodiscard]] std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.method);
    return out;
  }

  // The platform's types plus this one.
  static std::unique_ptr<Registry> MakeRegistry() {
    auto registry = std::make_unique<Registry>();
    RegisterPlatformTypes(*registry);
    registry->Component<EventRecorder>("Test::EventRecorder")
        .Method("Hit", &EventRecorder::Hit)
        .Method("End", &EventRecorder::End)
        .Method("Damage", &EventRecorder::Damage);
    return registry;
  }
};

}  // namespace platform
