// Survival play for a long stretch of simulated time, the level started again whenever it ends,
// with the resident memory sampled: after the first simulated minute (caches, pools and the first
// spawns settle) it must stay within kAllowedGrowthKb of that first sample.
//
//   prowler_soak SECONDS    prints one line per sample ("minute M: resident N KB") and the verdict

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "SurvivalPlay.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr long kAllowedGrowthKb = 8 * 1024;

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::atol(argv[1]) < 120) {
    std::fprintf(stderr, "usage: prowler_soak SECONDS (120 or more)\n");
    return 2;
  }
  const long seconds = std::atol(argv[1]);
  prowler::reliability::SurvivalPlay play(11);
  play.Start();
  long baseline = 0;
  long highest = 0;
  int restarts = 0;
  for (long second = 1; second <= seconds; ++second) {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) play.Frame();
    if (play.GameOver()) {
      play.Restart();
      ++restarts;
    }
    if (second % 60 != 0) continue;
    if (std::string printed = play.TakeOutput(); !printed.empty()) std::printf("%s", printed.c_str());
    const long resident = ResidentKb();
    std::printf("minute %ld: resident %ld KB\n", second / 60, resident);
    std::fflush(stdout);
    if (second == 60) baseline = resident;
    highest = std::max(highest, resident);
  }
  const long growth = highest - baseline;
  const bool flat = growth <= kAllowedGrowthKb;
  std::printf("soak: %ld s simulated, %d restart(s), resident %ld KB after the first minute, at most %ld KB (+%ld KB, "
              "bound +%ld KB): %s\n",
              seconds, restarts, baseline, highest, growth, kAllowedGrowthKb, flat ? "flat" : "growing");
  return flat ? 0 : 1;
}
