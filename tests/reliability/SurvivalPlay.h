#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "console/Interpreter.h"
#include "console/Session.h"

namespace prowler::reliability {

// Survival mode of the gameplay scene played by input only, as a player would: every half second
// of play the next input of a sequence drawn from `inputSeed` (the movement and look axes, fire,
// the throttle). The same seed gives the same session, frame for frame.
class SurvivalPlay {
 public:
  explicit SurvivalPlay(std::uint32_t inputSeed);

  // Loads the scene and starts the level (from the start again after a `restart`).
  void Start();
  // A new application run (stored progress kept), started again.
  void Restart();
  // One frame, with the input due at it.
  void Frame();
  [[nodiscard]] bool GameOver();
  // A hash of the game state: every object's name, active flag and world placement, bit for bit,
  // and the game time.
  [[nodiscard]] std::uint64_t StateHash();
  // What the scenario lines printed (errors, failed checks); empty while all went well.
  [[nodiscard]] std::string TakeOutput();

 private:
  void Run(const std::string& text);

  console::Session session_;
  std::ostringstream out_;
  console::Interpreter interpreter_;
  std::uint32_t inputState_;
  long long frame_ = 0;
};

}  // namespace prowler::reliability
