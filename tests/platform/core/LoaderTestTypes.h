/*
 * Gives scene loading tests a small world of types that can be set and called by name.
 * MakeRegistry builds a fresh registry owned by the caller, adds the platform's types and then
 * ties string names to the enum, the record and the component members declared above it. Probe
 * holds the state that matters: its fields are filled from outside, and its Awake copies what it
 * reaches through two references, which shows whether those were already set by then.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Hook.h"

// Components, records and assets that the scene loader's fixtures name, on a registry of their own.
namespace platform::loadertest {

enum class Mode { Idle, Chase, Flee };

struct Reward {
  int kill = 0;
  float bonus = 0.0f;
  std::vector<int> steps;
};

struct Clip : Asset {
  static constexpr const char* kKind = "TestClip";
  using Asset::Asset;
  float length = 0.0f;  // seconds, from the catalogue
  // A catalogue entry without "length" gives 0. One whose "length" is not a number makes value()
  // throw instead of falling back.
  std::string Configure(const nlohmann::json& properties) override {
    length = properties.value("length", 0.0f);
    return {};
  }
};

// Holds one field of every kind a scene can set, and notes what its Awake saw.
class Probe : public Component {
 public:
  int count = 0;
  float speed = 1.0f;
  std::string label;
  bool flag = false;
  glm::vec3 offset{0.0f};
  Color tint{1.0f};
  Mode mode = Mode::Idle;
  std::vector<int> numbers;
  Ref<GameObject> target;
  std::vector<Ref<GameObject>> targets;
  Ref<Probe> peer;
  Ref<Component> any;
  Reward reward;
  std::vector<Reward> rewards;
  Hook<> onFire;
  Hook<int> onScore;
  TemplateRef spawn;
  std::shared_ptr<Clip> clip;

  std::string targetAtAwake;     // the target's name when Awake ran
  std::string peerLabelAtAwake;  // the peer's label when Awake ran

  void Add(int n) { count += n; }
  void SetLabel(std::string text) { label = std::move(text); }
  void Pair(int a, int b) { count = a + b; }

  // Copies text, not references, so later changes to the target or the peer cannot alter what a
  // test reads. An unset reference gives "none".
  void Awake() override {
    targetAtAwake = target ? target->name() : "none";
    peerLabelAtAwake = peer ? peer->label : "none";
  }
};

class Special : public Probe {
 public:
  std::string extra;
};

class Other : public Component {};
// DupA and DupB are registered as "A::Dup" and "B::Dup", so the last part of the name alone does
// not tell them apart.
class DupA : public Component {};
class DupB : public Component {};

inline std::unique_ptr<Registry> MakeRegistry() {
  auto r = std::make_unique<Registry>();
  RegisterPlatformTypes(*r);
  r->Enum<Mode>("Test::Mode", {{"Idle", Mode::Idle}, {"Chase", Mode::Chase}, {"Flee", Mode::Flee}});
  r->Record<Reward>("Test::Reward").Field("kill", &Reward::kill).Field("bonus", &Reward::bonus)
      .Field("steps", &Reward::steps);
  r->Component<Probe>("Test::Probe")
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("flag", &Probe::flag)
      .Field("offset", &Probe::offset)
      .Field("tint", &Probe::tint)
      .Field("mode", &Probe::mode)
      .Field("numbers", &Probe::numbers)
      .Field("target", &Probe::target)
      .Field("targets", &Probe::targets)
      .Field("peer", &Probe::peer)
      .Field("any", &Probe::any)
      .Field("reward", &Probe::reward)
      .Field("rewards", &Probe::rewards)
      .Field("onFire", &Probe::onFire)
      .Field("onScore", &Probe::onScore)
      .Field("spawn", &Probe::spawn)
      .Field("clip", &Probe::clip)
      .Method("Add", &Probe::Add)
      .Method("SetLabel", &Probe::SetLabel)
      .Method("Pair", &Probe::Pair);
  // Lists just the added field; Base ties Special to Probe's entry for the inherited ones.
  r->Component<Special>("Test::Special").Base<Probe>().Field("extra", &Special::extra);
  r->Component<Other>("Test::Other");
  r->Component<DupA>("A::Dup");
  r->Component<DupB>("B::Dup");
  return r;
}

// PROWLER_TEST_DIR must be defined when this is compiled. The path is not checked for existence.
inline std::filesystem::path Fixtures() { return std::filesystem::path(PROWLER_TEST_DIR) / "platform/core/fixtures"; }

}  // namespace platform::loadertest
