#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace prowler::console {

struct SessionOptions {
  std::filesystem::path dataDir = "data";          // build.json, scenes/, prefabs/
  std::optional<std::filesystem::path> prefsFile;  // an SQLite store; in memory when not given
  bool echoLog = false;                            // copy every debug log line to standard error
  // Registers more types after the engine's and the game's in every run (tests add probes).
  std::function<void(platform::Registry&)> extraTypes;
};

// One application run as a script sees it, and what outlives `restart`: the stored preferences,
// the wall clock, and the script's frame duration and seed. Each run has its own engine with
// every engine and game type registered, scenes from the data folder, game time from zero, the
// random source seeded, the simulated outside services at their defaults (remote values from the
// data folder's remote-config.json, the application's version from its app.json), and the game's
// class-wide state at its initial values.
class Session {
 public:
  static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;
  static constexpr std::uint32_t kDefaultSeed = 1;

  explicit Session(SessionOptions options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Ends the run (its scenes and persistent objects are destroyed) and starts a new one.
  void Restart();

  [[nodiscard]] platform::Engine& engine() noexcept { return *engine_; }
  [[nodiscard]] const SessionOptions& options() const noexcept { return options_; }

  // Seconds of real time per frame for Step and RunFor; positive.
  [[nodiscard]] double frameSeconds() const noexcept { return frameSeconds_; }
  void SetFrameSeconds(double seconds) noexcept { frameSeconds_ = seconds; }
  // Seeds this run's random source, and every later run's.
  void Seed(std::uint32_t seed);

  // Runs whole frames. Throws CommandError after them when a frame's preference changes were not
  // saved.
  void Step(long long frames);
  // Runs whole frames until at least `seconds` of unscaled time have passed; returns how many.
  long long RunFor(double seconds);
  // How many whole frames RunFor(seconds) runs.
  [[nodiscard]] long long FramesFor(double seconds) const noexcept;

  // `print` writes `EXPR = VALUE` when on (`labels on|off`); kept across restarts, like the frame.
  [[nodiscard]] bool labelPrints() const noexcept { return labelPrints_; }
  void SetLabelPrints(bool on) noexcept { labelPrints_ = on; }
  // Whether the pointer was last fed pressed, so `pointer X Y move` keeps the press; each run
  // starts with it released.
  [[nodiscard]] bool pointerPressed() const noexcept { return pointerPressed_; }
  void SetPointerPressed(bool pressed) noexcept { pointerPressed_ = pressed; }

  // Commits the stored preferences now; what went wrong, or empty.
  [[nodiscard]] std::string CommitPrefs() { return storedPrefs_->Commit(); }
  // What was wrong with the preference file, each "FILE: message"; empty for the in-memory store.
  [[nodiscard]] const std::vector<std::string>& prefsProblems() const noexcept { return prefsProblems_; }

 private:
  void StartRun(const platform::DateTime& clockStart);
  void EndRun();
  void SetUpServices();

  SessionOptions options_;
  std::unique_ptr<platform::PreferenceStore> storedPrefs_;
  std::vector<std::string> prefsProblems_;
  std::unique_ptr<platform::Engine> engine_;
  double frameSeconds_ = kDefaultFrameSeconds;
  std::uint32_t seed_ = kDefaultSeed;
  bool labelPrints_ = false;
  bool pointerPressed_ = false;
};

}  // namespace prowler::console
