/*
 * Plays the game from a seed by feeding scenario text to one interpreter: Start loads and begins a
 * level, then Frame steps it, with a drawn input line ahead of the step on every thirtieth call,
 * the first included. Printed output collects in out_ until TakeOutput drains it, while StateHash
 * reads the engine directly.
 */
#include "SurvivalPlay.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "state/GameConstants.h"

namespace prowler::reliability {

namespace {

constexpr int kFramesPerInput = 30;

// The inputs a player gives on foot (and at the wheel, should the hero drive), one drawn per
// input period.
constexpr std::array<const char*, 12> kInputs = {
    "input axis Vertical 1",      "input axis Vertical 0.5",    "input axis Vertical 0",
    "input axis Horizontal 0.7",  "input axis Horizontal -0.7", "input axis Horizontal 0",
    "input axis \"Mouse X\" 0.5", "input axis \"Mouse X\" -0.5", "input axis \"Mouse X\" 0",
    "input button Fire down",     "input button Fire up",       "input button Accelerate down",
};

console::SessionOptions Options() {
  console::SessionOptions options;
  options.dataDir = PROWLER_DATA_DIR;
  return options;
}

// FNV-1a over bytes.
struct Hash {
  std::uint64_t value = 14695981039346656037ull;
  void Add(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  // Hashes the raw representation with no tolerance, so 0.0 and -0.0 count as different.
  void Add(float f) { Add(&f, sizeof f); }
  void Add(double d) { Add(&d, sizeof d); }
};

}  // namespace

SurvivalPlay::SurvivalPlay(std::uint32_t inputSeed)
    : session_(Options()), interpreter_(session_, out_), inputState_(inputSeed) {}

void SurvivalPlay::Run(const std::string& text) { interpreter_.RunText(text, "survival", PROWLER_TEST_DIR); }

void SurvivalPlay::Start() {
  Run("prefs set int DemoMission 1\nset static GameConstants.mode Survival\nload GamePlay\nstep 2\n"
      "click Canvas/ObjectiveDLG/StartBtn\n");
}

// Leaves frame_ and inputState_ alone: the input sequence goes on from where it was instead of
// replaying from the seed.
void SurvivalPlay::Restart() {
  Run("restart");
  Start();
}

void SurvivalPlay::Frame() {
  if (frame_++ % kFramesPerInput == 0) {
    // A small linear congruential sequence: the same on every platform and compiler.
    inputState_ = inputState_ * 1664525u + 1013904223u;
    // The low bits of such a sequence repeat after short periods, so the index comes from the
    // upper sixteen. From seed 0 the first state is 1013904223, which shifts to 15470, and 15470 %
    // 12 picks entry 2, `input axis Vertical 0`.
    Run(kInputs[(inputState_ >> 16) % kInputs.size()]);
  }
  Run("step");
}

bool SurvivalPlay::GameOver() { return ::Prowler::GameConstants::isGameOver; }

std::uint64_t SurvivalPlay::StateHash() {
  Hash hash;
  platform::Engine& engine = session_.engine();
  hash.Add(engine.time().time);
  engine.ForEachObject([&](platform::GameObject& object) {
    hash.Add(object.name().data(), object.name().size());
    const bool active = object.activeSelf();
    hash.Add(&active, sizeof active);
    const glm::vec3 position = object.transform().position();
    const glm::quat rotation = object.transform().rotation();
    for (int i = 0; i < 3; ++i) hash.Add(position[i]);
    for (int i = 0; i < 4; ++i) hash.Add(rotation[i]);
  });
  return hash.value;
}

// Moving a fresh stream into out_ empties it in place, so the interpreter goes on writing to the
// same object.
std::string SurvivalPlay::TakeOutput() { return std::exchange(out_, std::ostringstream()).str(); }

}  // namespace prowler::reliability
