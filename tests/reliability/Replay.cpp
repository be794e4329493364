// Replays a recorded input session of survival play and compares a hash of the game state after
// every frame, bit for bit: two plays in this process against each other, and against a trace
// stored with the sources (one hash per line, in hexadecimal).
//
//   prowler_replay check TRACE    play twice; exit 1 at the first frame where a hash differs
//   prowler_replay record TRACE   play once and write the trace (after a deliberate change)

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "SurvivalPlay.h"

namespace {

constexpr std::uint32_t kInputSeed = 7;
constexpr int kFrames = 1800;  // 30 s of play at 60 frames a second

std::vector<std::uint64_t> Play() {
  prowler::reliability::SurvivalPlay play(kInputSeed);
  play.Start();
  std::vector<std::uint64_t> hashes;
  for (int frame = 0; frame < kFrames; ++frame) {
    play.Frame();
    hashes.push_back(play.StateHash());
  }
  if (std::string printed = play.TakeOutput(); !printed.empty()) std::fprintf(stderr, "%s", printed.c_str());
  return hashes;
}

std::vector<std::uint64_t> ReadTrace(const char* file) {
  std::vector<std::uint64_t> hashes;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) hashes.push_back(std::stoull(line, nullptr, 16));
  return hashes;
}

// The first frame where the two differ, or -1.
long FirstDifference(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) return static_cast<long>(i);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "check") != 0 && std::strcmp(argv[1], "record") != 0)) {
    std::fprintf(stderr, "usage: prowler_replay check|record TRACE\n");
    return 2;
  }
  const std::vector<std::uint64_t> first = Play();
  if (std::strcmp(argv[1], "record") == 0) {
    std::ofstream out(argv[2]);
    for (std::uint64_t hash : first) out << std::hex << hash << '\n';
    std::printf("%zu frame hashes recorded\n", first.size());
    return 0;
  }
  const std::vector<std::uint64_t> second = Play();
  if (long frame = FirstDifference(first, second); frame >= 0) {
    std::printf("replay: two plays differ from frame %ld on\n", frame);
    return 1;
  }
  if (long frame = FirstDifference(first, ReadTrace(argv[2])); frame >= 0) {
    std::printf("replay: the play differs from the stored trace %s from frame %ld on (record it again after a "
                "deliberate change: prowler_replay record %s)\n",
                argv[2], frame, argv[2]);
    return 1;
  }
  std::printf("replay: %zu frames, identical hashes in both plays and the stored trace\n", first.size());
  return 0;
}
