/*
 * Keeps what outlasts a single run (options, stored preferences, seed, frame duration) and builds
 * a new engine for each run from it. StartRun and EndRun bracket the engine's life, and Restart is
 * one after the other with the clock's time carried across. The game's static state lies outside
 * the engine, so it is reset at both ends. Time advances through Step, on which RunFor is built.
 */
#include "console/Session.h"

#include <cmath>

#include "GameRegistry.h"
#include "console/CommandError.h"
#include "console/RunPreferenceStore.h"
#include "platform/PlatformRegistry.h"
#include "platform/core/FileSceneProvider.h"
#include "platform/services/AppInfo.h"
#include "platform/services/RemoteDefaults.h"
#include "platform/services/SimulatedDevice.h"
#include "platform/services/Services.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "state/GameConstants.h"

namespace prowler::console {

namespace {
// A frame count from a duration, tolerant of the rounding in sums of frame times like 1/60 s.
constexpr double kFrameTolerance = 1e-9;
// In the data folder: the remote values a run starts with, and the application's version and
// identifier. A data folder may have neither.
constexpr const char* kRemoteDefaultsFile = "remote-config.json";
constexpr const char* kAppInfoFile = "app.json";
}  // namespace

Session::Session(SessionOptions options) : options_(std::move(options)) {
  // The store must exist before StartRun, which wraps it for the engine. Without a file the
  // preferences live in memory and last as long as the session, restarts included.
  if (options_.prefsFile) {
    auto store = platform::SqlitePreferenceStore::Open(*options_.prefsFile);
    prefsProblems_ = store->Problems();
    storedPrefs_ = std::move(store);
  } else {
    storedPrefs_ = std::make_unique<platform::MemoryPreferenceStore>();
  }
  StartRun(platform::ManualWallClock::kDefaultStart);
  // Logged after StartRun, because the run's log belongs to the engine created there.
  for (const std::string& problem : prefsProblems_) platform::Debug::LogWarning(problem);
}

// The engine goes first, while the stored preferences its run store refers to are still alive.
Session::~Session() { EndRun(); }

void Session::StartRun(const platform::DateTime& clockStart) {
  // Clears static state before any game type is registered or engine built, so nothing carries
  // over from an earlier run in this process.
  ResetGameStatics();
  auto registry = std::make_unique<platform::Registry>();
  platform::RegisterPlatformTypes(*registry);
  RegisterGameTypes(*registry);
  if (options_.extraTypes) options_.extraTypes(*registry);
  engine_ = std::make_unique<platform::Engine>(std::move(registry));
  engine_->log().SetEcho(options_.echoLog);
  pointerPressed_ = false;
  // The engine owns this wrapper, but the wrapper refers to storedPrefs_, which is how values
  // survive a restart.
  engine_->SetPrefs(std::make_unique<RunPreferenceStore>(*storedPrefs_));
  engine_->SetClock(std::make_unique<platform::ManualWallClock>(clockStart));
  engine_->SetSceneProvider(std::make_unique<platform::FileSceneProvider>(*engine_, options_.dataDir));
  // The seed is kept in the session, so a restarted run draws from the same seed again.
  engine_->random().Seed(seed_);
  SetUpServices();
}

void Session::SetUpServices() {
  platform::Services& services = platform::Services::Of(*engine_);
  std::error_code missing;
  // Either file may be absent, which passes in silence; one that exists but fails to load is
  // logged as an error and the run goes on. The error_code keeps exists from throwing.
  if (std::filesystem::path file = options_.dataDir / kRemoteDefaultsFile; std::filesystem::exists(file, missing))
    if (std::string error = platform::LoadRemoteDefaults(file, services.remote()); !error.empty())
      platform::Debug::LogError(error);
  if (std::filesystem::path file = options_.dataDir / kAppInfoFile; std::filesystem::exists(file, missing)) {
    platform::AppInfo info;
    if (std::string error = platform::LoadAppInfo(file, info); !error.empty()) platform::Debug::LogError(error);
    if (auto* device = dynamic_cast<platform::SimulatedDevice*>(&services.device())) device->SetAppInfo(info);
  }
  // Comes after SetAppInfo, so the links are built from a device that already has the
  // application's details.
  Prowler::GameConstants::BuildStoreLinks(services.device());
}

void Session::EndRun() {
  engine_.reset();
  ResetGameStatics();
}

void Session::Restart() {
  // The outside world goes on: the calendar does not jump back when the game starts again.
  platform::DateTime now = engine_->clock().NowLocal();
  // The time was copied out above because this destroys the engine and its clock.
  EndRun();
  StartRun(now);
}

// Stored for later runs as well as applied to the current one.
void Session::Seed(std::uint32_t seed) {
  seed_ = seed;
  engine_->random().Seed(seed);
}

void Session::Step(long long frames) {
  // Keeps the first save fault and still plays the remaining frames, so a failed save does not
  // shorten the run; the throw comes at the end.
  std::string unsaved;
  for (long long i = 0; i < frames; ++i) {
    engine_->Step(frameSeconds_);
    if (unsaved.empty()) unsaved = engine_->lastPrefsFault();
  }
  if (!unsaved.empty()) throw CommandError(unsaved);
}

long long Session::FramesFor(double seconds) const noexcept {
  // Rounds up to cover the whole duration: 6.5 frames become 7. The tolerance stops a rounding
  // error from adding a frame, so a quotient of 6.0000000000001 gives 6 and not 7.
  auto frames = static_cast<long long>(std::ceil(seconds / frameSeconds_ - kFrameTolerance));
  // A negative duration counts as no frames.
  return frames < 0 ? 0 : frames;
}

long long Session::RunFor(double seconds) {
  long long frames = FramesFor(seconds);
  Step(frames);
  return frames;
}

}  // namespace prowler::console
