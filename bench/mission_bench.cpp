// A story mission of the gameplay scene with 28 traffic cars and 20 on-foot characters, headless
// on one core: how many times faster than real time its frames (1/60 s) run.
#include <cstdio>
#include <vector>

#include "Interleaved.h"
#include "MissionSetup.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/PathFollower.h"

int main() {
  prowler::console::SessionOptions options;
  options.dataDir = PROWLER_DATA_DIR;
  prowler::console::Session session(options);
  if (const std::string faults = bench::StartStoryLevel(session); !faults.empty()) {
    std::printf("the story level did not start:\n%s", faults.c_str());
    return 1;
  }
  platform::Engine& engine = session.engine();
  if (const auto faults = bench::Populate(engine); !faults.empty()) {
    for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
    return 1;
  }
  constexpr int kFramesPerRound = 300;  // 5 s of game time
  constexpr int kRounds = 12;
  const double frame = session.frameSeconds();
  session.Step(120);
  std::vector<double> factors;
  for (int round = 0; round < kRounds; ++round) {
    const double seconds = bench::Seconds([&] { session.Step(kFramesPerRound); });
    factors.push_back(kFramesPerRound * frame / seconds);
  }
  // What was running, so that a figure never comes from an empty city.
  int following = 0, walking = 0;
  for (platform::PathFollower* f : engine.FindObjectsOfType<platform::PathFollower>()) following += f->isRunning;
  for (platform::NavAgent* a : engine.FindObjectsOfType<platform::NavAgent>()) walking += a->isOnNavMesh();
  bench::Info("cars following their lanes", following, "");
  bench::Info("characters on the navigation surface", walking, "");
  bench::Info("frame", frame / bench::Median(factors) * 1e6, " us");
  const bool pass = bench::Goal("mission-realtime-factor", bench::Median(factors), "x", 1000.0, false);
  return pass ? 0 : 1;
}
