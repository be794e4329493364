#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/Interpreter.h"
#include "console/Session.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Label.h"

namespace prowler::console::test {

// The folder of the console tests, where their fixture scenes are.
inline const std::filesystem::path kTestDir = std::filesystem::path(PROWLER_TEST_DIR) / "console";

struct ProbeReward {
  int kill = 0;
  float bonus = 0.0f;
  std::vector<int> steps;
};

enum class ProbeMode { Idle, Chase, Flee };

// Class-wide state the console reaches with `static` and `call static`.
struct ProbeRules {
  static int level;
  static bool over;
  static std::vector<int> scores;
  static void Finish() { over = true; }
  static int Twice(int n) { return 2 * n; }
  static void Reset() {
    level = 0;
    over = false;
    scores = {10, 20};
  }
};
inline int ProbeRules::level = 0;
inline bool ProbeRules::over = false;
inline std::vector<int> ProbeRules::scores = {10, 20};

// A component with a field of every kind the console writes, and contact notices written to the
// debug log as "NAME trigger-enter OTHER", "NAME collision-enter OTHER v=X Y Z at=X Y Z n=X Y Z".
class Probe : public platform::Component {
 public:
  static void Register(platform::Registry& r) {
    r.Enum<ProbeMode>("ConsoleTest::ProbeMode",
                      {{"Idle", ProbeMode::Idle}, {"Chase", ProbeMode::Chase}, {"Flee", ProbeMode::Flee}});
    r.Record<ProbeReward>("ConsoleTest::ProbeReward")
        .Field("kill", &ProbeReward::kill)
        .Field("bonus", &ProbeReward::bonus)
        .Field("steps", &ProbeReward::steps);
    r.Component<Probe>("ConsoleTest::Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("mode", &Probe::mode)
        .Field("offset", &Probe::offset)
        .Field("reward", &Probe::reward)
        .Field("rewards", &Probe::rewards)
        .Field("target", &Probe::target)
        .Field("label", &Probe::label)
        .Field("lastVelocity", &Probe::lastVelocity)
        .Field("lastNormal", &Probe::lastNormal)
        .Method("Add", &Probe::Add)
        .Method("Total", &Probe::Total)
        .Method("Greet", &Probe::Greet)
        .Method("Reward", &Probe::Reward)
        .Method("Scaled", &Probe::Scaled)
        .Method("Remove", &Probe::Remove);
    r.Class<ProbeRules>("ConsoleTest::ProbeRules")
        .Static("level", &ProbeRules::level)
        .Static("over", &ProbeRules::over)
        .Static("scores", &ProbeRules::scores)
        .StaticMethod("Finish", &ProbeRules::Finish)
        .StaticMethod("Twice", &ProbeRules::Twice);
  }

  int count = 0;
  float speed = 0.0f;
  bool flag = false;
  ProbeMode mode = ProbeMode::Idle;
  glm::vec3 offset{0.0f};
  ProbeReward reward;
  std::vector<ProbeReward> rewards = std::vector<ProbeReward>(2);
  platform::Ref<platform::GameObject> target;
  platform::Ref<platform::Label> label;
  glm::vec3 lastVelocity{0.0f};  // of the last collision notice, m/s
  glm::vec3 lastNormal{0.0f};    // of its first contact

  void Add(int n) { count += n; }
  [[nodiscard]] int Total() const { return count; }
  void Greet(std::string who) { platform::Debug::Log(fmt::format("{} greets {}", name(), who)); }
  // A record argument: its kill count is added.
  void Reward(ProbeReward given) { count += given.kill; }
  [[nodiscard]] float Scaled(float factor) const { return static_cast<float>(count) * factor; }
  // Takes the probe off its object at the end of the frame.
  void Remove() { platform::Engine::TryInstance()->Destroy(*this); }

  void OnTriggerEnter(platform::Collider& other) override { Note("trigger-enter", other); }
  void OnTriggerStay(platform::Collider& other) override { Note("trigger-stay", other); }
  void OnTriggerExit(platform::Collider& other) override { Note("trigger-exit", other); }
  void OnCollisionEnter(const platform::Collision& c) override { Note("collision-enter", c); }
  void OnCollisionExit(const platform::Collision& c) override { Note("collision-exit", c); }

 private:
  void Note(std::string_view what, platform::Collider& other) {
    platform::Debug::Log(fmt::format("{} {} {}", name(), what, other.name()));
  }
  void Note(std::string_view what, const platform::Collision& c) {
    lastVelocity = c.relativeVelocity;
    if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    std::string line = fmt::format("{} {} {} v={}", name(), what, c.gameObject ? c.gameObject->name() : "?",
                                   platform::Value(c.relativeVelocity).ToString());
    if (!c.contacts.empty())
      line += fmt::format(" at={} n={}", platform::Value(c.contacts[0].point).ToString(),
                          platform::Value(c.contacts[0].normal).ToString());
    platform::Debug::Log(line);
  }
};

// Session options for the tests: the repository's data folder and the probe types.
inline SessionOptions TestOptions() {
  SessionOptions options;
  options.dataDir = PROWLER_DATA_DIR;
  options.extraTypes = &Probe::Register;
  return options;
}

// A session and an interpreter over it whose output the test reads; lines run as `t.scenario`
// in the console tests' folder.
class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() { ProbeRules::Reset(); }

  // Runs the lines and returns what they printed, leaving the output empty for the next call.
  std::string Run(std::string_view text) {
    interpreter.RunText(text, "t.scenario", kTestDir);
    std::string printed = out.str();
    out.str("");
    return printed;
  }

  platform::Engine& engine() { return session.engine(); }

  std::ostringstream out;
  Session session{TestOptions()};
  Interpreter interpreter{session, out};
};

}  // namespace prowler::console::test
