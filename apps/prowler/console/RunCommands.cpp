/*
 * Controls the run as a whole through the session and the engine's preferences, log, journal and
 * clock. Handlers check ranges before they change anything, and report trouble by throwing
 * CommandError. Time moves forward in whole frames through the session, which `load` also uses
 * because a requested scene needs a frame to become active. Preference changes are committed
 * before their command returns.
 */
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <span>
#include <string>

#include "console/Arguments.h"
#include "console/CommandError.h"
#include "console/CommandTable.h"

// The run itself: seed, frame duration, restart, stored preferences, scene loads, time and the
// wall clock, and forgetting the log and journal.
namespace prowler::console {

namespace {

void Seed(CommandContext& c) {
  // The bounds passed here are those of the 32-bit seed, so the cast cannot lose digits:
  // 4294967295 is the largest seed.
  c.session.Seed(static_cast<std::uint32_t>(
      WholeArgument(c.args[0], "seed", 0, std::numeric_limits<std::uint32_t>::max())));
}

void Frame(CommandContext& c) {
  double seconds = NumberArgument(c.args[0], "frame");
  // Zero is refused too, since the session divides by the frame duration to count frames.
  if (seconds <= 0.0) throw CommandError(fmt::format("frame: the duration must be positive, got {}", c.args[0]));
  c.session.SetFrameSeconds(seconds);
}

void Restart(CommandContext& c) { c.session.Restart(); }

// A preference command answers once its change is saved, as a frame's changes are at its end.
void CommitPrefs(CommandContext& c) {
  // Commit answers with an empty string on success and the fault's text otherwise.
  if (std::string fault = c.engine().prefs().Commit(); !fault.empty()) throw CommandError(fault);
}

void PrefsClear(CommandContext& c) {
  c.engine().prefs().DeleteAll();
  CommitPrefs(c);
}

void PrefsSet(CommandContext& c) {
  const std::string& kind = c.args[0];
  const std::string& key = c.args[1];
  const std::string& value = c.args[2];
  platform::PreferenceStore& prefs = c.engine().prefs();
  // The value is parsed according to the kind. An unknown kind or an unreadable number throws
  // here, before the store is changed or the commit below is reached.
  if (kind == "int")
    prefs.SetInt(key, static_cast<int>(WholeArgument(value, "prefs set int", std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max())));
  else if (kind == "float")
    prefs.SetFloat(key, static_cast<float>(NumberArgument(value, "prefs set float")));
  else if (kind == "string")
    prefs.SetString(key, value);
  else
    throw CommandError(fmt::format("prefs set: expected int, float or string, got \"{}\"", kind));
  CommitPrefs(c);
}

void PrefsDelete(CommandContext& c) {
  c.engine().prefs().DeleteKey(c.args[0]);
  CommitPrefs(c);
}

// The scene's name, or for a name ending in .json the file beside the script.
std::string SceneRequest(const CommandContext& c) {
  const std::string& name = c.args[0];
  if (!name.ends_with(".json")) return name;
  // The folder comes from the command's place, so a script finds its scenes whatever the working
  // directory: `../a.json` in `/game/tests` gives `/game/a.json`. An absolute name replaces the
  // folder altogether.
  return (c.place.folder / name).lexically_normal().string();
}

// A load that fails reports every fault in its error; the log keeps them but does not echo them
// as well, so each is shown once.
void Load(CommandContext& c) {
  platform::Engine& engine = c.engine();
  // Remembered to tell success from failure: after the frame, a different active scene means that
  // the load worked.
  const platform::Scene* running = &engine.activeScene();
  engine.LoadScene(SceneRequest(c));
  {
    // Released however the frame ends, dropping the faults of a load that failed.
    struct EchoHold {
      // These references reach the engine and the earlier scene when the destructor runs, which
      // also happens if the step throws because preferences could not be saved.
      platform::Engine& engine;
      const platform::Scene* running;
      ~EchoHold() {
        // After a failed load the faults are handed over, so that the error below is their one
        // appearance; after a success the span is empty.
        bool failed = &engine.activeScene() == running;
        engine.log().ReleaseEcho(failed ? std::span<const std::string>(engine.lastLoadFaults())
                                        : std::span<const std::string>());
      }
    } hold{engine, running};
    // The guard already exists at this point, so each hold is matched by a release.
    engine.log().HoldEcho();
    c.session.Step(1);
  }
  // From here on the load has failed. The message depends on the number of faults: none gives a
  // bare sentence, one follows on the same line, and more are counted and put on indented lines of
  // their own.
  if (&engine.activeScene() != running) return;
  const auto& faults = engine.lastLoadFaults();
  if (faults.empty()) throw CommandError(fmt::format("scene \"{}\" did not load", c.args[0]));
  if (faults.size() == 1) throw CommandError(fmt::format("scene \"{}\" did not load: {}", c.args[0], faults.front()));
  std::string message = fmt::format("scene \"{}\" did not load, {} faults:", c.args[0], faults.size());
  for (const std::string& fault : faults) message += "\n  " + fault;
  throw CommandError(message);
}

void Step(CommandContext& c) {
  // Without an argument one frame is played; `step 0` is accepted and plays none.
  long long frames = c.args.empty() ? 1 : WholeArgument(c.args[0], "step", 0, std::numeric_limits<int>::max());
  c.session.Step(frames);
}

void Run(CommandContext& c) {
  double seconds = NumberArgument(c.args[0], "run");
  // Zero is allowed, unlike for `frame`, and plays no frames.
  if (seconds < 0.0) throw CommandError(fmt::format("run: the duration cannot be negative, got {}", c.args[0]));
  // As many frames as `step` takes at most.
  if (seconds / c.session.frameSeconds() > std::numeric_limits<int>::max())
    throw CommandError(fmt::format("run: {} s takes more than {} frames", c.args[0], std::numeric_limits<int>::max()));
  // The limit above is tested on the quotient as a double, before the session converts it to an
  // integer. With frames of 0.5 s, `run 10` plays 20.
  c.session.RunFor(seconds);
}

// The engine holds its clock by a general type, so the cast finds out whether this one can be set
// by hand.
platform::ManualWallClock& ScriptClock(const CommandContext& c) {
  auto* clock = dynamic_cast<platform::ManualWallClock*>(&c.engine().clock());
  if (!clock) throw CommandError("the wall clock of this run cannot be set");
  return *clock;
}

void ClockSet(CommandContext& c) {
  std::optional<platform::DateTime> when = platform::DateTime::Parse(c.args[0]);
  // The text is checked before the clock is fetched, so a malformed date is reported first.
  if (!when) throw CommandError(fmt::format("clock set: expected YYYY-MM-DDTHH:MM:SS, got \"{}\"", c.args[0]));
  ScriptClock(c).Set(*when);
}

void ClockAdd(CommandContext& c) {
  // Advance returns false for a move beyond its limit, in either direction.
  if (!ScriptClock(c).Advance(NumberArgument(c.args[0], "clock add")))
    throw CommandError(fmt::format("clock add: expected a move of at most {} seconds either way, got {}",
                                   platform::FormatNumber(platform::ManualWallClock::kMaxMove), c.args[0]));
}

void LogClear(CommandContext& c) { c.engine().log().Clear(); }
void JournalClear(CommandContext& c) { c.engine().journal().Clear(); }

}  // namespace

void AddRunCommands(CommandTable& table) {
  // The argument limits match what the handlers index: `prefs set` reads three words, and `step`
  // tests for its optional one.
  table.Add({
      {"seed", 1, 1, "seed N", &Seed},
      {"frame", 1, 1, "frame SECONDS", &Frame},
      {"restart", 0, 0, "restart", &Restart},
      {"prefs clear", 0, 0, "prefs clear", &PrefsClear},
      {"prefs set", 3, 3, "prefs set int|float|string KEY VALUE", &PrefsSet},
      {"prefs del", 1, 1, "prefs del KEY", &PrefsDelete},
      {"load", 1, 1, "load SCENE", &Load},
      {"step", 0, 1, "step [N]", &Step},
      {"run", 1, 1, "run SECONDS", &Run},
      {"clock set", 1, 1, "clock set YYYY-MM-DDTHH:MM:SS", &ClockSet},
      {"clock add", 1, 1, "clock add SECONDS", &ClockAdd},
      {"log clear", 0, 0, "log clear", &LogClear},
      {"journal clear", 0, 0, "journal clear", &JournalClear},
  });
}

}  // namespace prowler::console
