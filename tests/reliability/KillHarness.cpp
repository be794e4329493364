// Kills a process that streams preference writes through the real store, at random moments, and
// checks the file after each kill: every write the writer had acknowledged is there and SQLite's
// integrity check is clean.
//
//   prefs_kill_harness KILLS [SEED]     run KILLS kills; prints the tally, exits 1 on any loss
//   prefs_kill_harness --writer FILE    the writer (started by the harness)
//
// The writer plays frames: each frame sets "frame" and one of kSlots slot keys to the frame
// number, then commits, as the engine does at the end of a frame; once the commit returns it
// acknowledges the frame on standard output. The harness reads acknowledgements up to a random
// count and sends SIGKILL at once, so the kill lands while the writer is inside a later frame or
// commit. Nothing waits on a clock.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/store/SqlitePreferenceStore.h"

namespace {

constexpr int kSlots = 50;
// Each run of the writer is killed after 1..kMaxAcknowledged acknowledged frames.
constexpr int kMaxAcknowledged = 40;

std::string SlotKey(int frame) { return "slot" + std::to_string(frame % kSlots); }

int RunWriter(const std::filesystem::path& file) {
  auto store = platform::SqlitePreferenceStore::Open(file);
  if (!store->IsPersistent()) {
    std::fprintf(stderr, "%s\n", store->Problems().front().c_str());
    return 2;
  }
  for (int frame = store->GetInt("frame", 0) + 1;; ++frame) {
    store->SetInt("frame", frame);
    store->SetInt(SlotKey(frame), frame);
    if (std::string fault = store->Commit(); !fault.empty()) {
      std::fprintf(stderr, "%s\n", fault.c_str());
      return 2;
    }
    std::printf("%d\n", frame);
    std::fflush(stdout);
  }
}

bool IntegrityIsClean(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  bool clean = false;
  if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      clean = std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
  }
  sqlite3_close(connection);
  return clean;
}

// Starts the writer with its standard output on a pipe; returns its process id.
pid_t StartWriter(const char* self, const std::filesystem::path& file, FILE*& acknowledgements) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(self, self, "--writer", file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  acknowledgements = fdopen(pipeEnds[0], "r");
  return child;
}

int RunHarness(const char* self, int kills, unsigned seed) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("prowler-kill-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "prefs.sqlite3";
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> acknowledgedBeforeKill(1, kMaxAcknowledged);
  std::map<std::string, int> acknowledged;  // key -> the last acknowledged value
  long long acknowledgedWrites = 0;
  long long lost = 0;
  int corrupt = 0;
  for (int kill = 0; kill < kills; ++kill) {
    FILE* acks = nullptr;
    const pid_t child = StartWriter(self, file, acks);
    if (child < 0 || !acks) return 2;
    const int wanted = acknowledgedBeforeKill(random);
    int frame = 0;
    for (int seen = 0; seen < wanted && std::fscanf(acks, "%d", &frame) == 1; ++seen) {
      acknowledged["frame"] = frame;
      acknowledged[SlotKey(frame)] = frame;
      acknowledgedWrites += 2;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(acks);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "kill %d: the writer stopped by itself (status %d)\n", kill, status);
      return 2;
    }
    if (!IntegrityIsClean(file)) ++corrupt;
    const auto store = platform::SqlitePreferenceStore::Open(file);
    for (const auto& [key, value] : acknowledged)
      if (store->GetInt(key, -1) < value) {
        ++lost;
        std::fprintf(stderr, "kill %d: %s is %d, %d was acknowledged\n", kill, key.c_str(), store->GetInt(key, -1),
                     value);
      }
  }
  std::filesystem::remove_all(folder);
  std::printf("kills: %d, acknowledged writes: %lld, lost: %lld, files failing the integrity check: %d\n", kills,
              acknowledgedWrites, lost, corrupt);
  return lost == 0 && corrupt == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--writer") return RunWriter(argv[2]);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: prefs_kill_harness KILLS [SEED] | prefs_kill_harness --writer FILE\n");
    return 2;
  }
  const int kills = std::atoi(argv[1]);
  const unsigned seed = argc == 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
  return RunHarness(argv[0], kills, seed);
}
