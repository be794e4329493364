// Durable preference writes through SqlitePreferenceStore, which commits a frame's changes in one
// transaction (WAL, synchronous=FULL), against a plain SQLite program committing each row on its
// own in WAL mode with synchronous=NORMAL; plus the in-memory store. The files go in a fresh folder
// under the temporary directory ($TMPDIR), so the figures are for that device. Durable writes wait
// on the disk rather than the processor, so they are timed in real time.
//
// Before the Google Benchmark cases, the goal is measured side by side: rounds of the same writes
// (a frame writes each of the 64 keys once, as a save of the progress table does) alternate
// between the two programs, and the ratio of their rates is printed as
// `store writes: measured Nx, goal 3x, pass|fail`.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

// Keys written in turn: a table of settings and progress of a realistic size.
constexpr int kKeyCount = 64;

class BenchDirectory {
 public:
  BenchDirectory() {
    std::random_device entropy;
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("prowler-store-bench-" + std::to_string(entropy()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~BenchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

  [[nodiscard]] std::filesystem::path File() const { return path_ / "prefs.sqlite3"; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeyCount; ++i) keys.push_back("Level" + std::to_string(i) + "Stars");
  return keys;
}

// One frame's writes to the store: every key once, then the end-of-frame commit.
bool WriteFrame(platform::SqlitePreferenceStore& store, const std::vector<std::string>& keys, int& value) {
  for (const std::string& key : keys) store.SetInt(key, value++);
  return store.Commit().empty();
}

void BM_SqliteStoreSetIntCommittedPerFrame(benchmark::State& state) {
  const BenchDirectory directory;
  const auto store = platform::SqlitePreferenceStore::Open(directory.File());
  if (!store->IsPersistent()) {
    state.SkipWithError(store->Problems().front().c_str());
    return;
  }
  const std::vector<std::string> keys = MakeKeys();
  int value = 0;
  for (auto _ : state)
    if (!WriteFrame(*store, keys, value)) {
      state.SkipWithError(store->Problems().front().c_str());
      break;
    }
  state.SetItemsProcessed(state.iterations() * kKeyCount);
}
BENCHMARK(BM_SqliteStoreSetIntCommittedPerFrame)->UseRealTime();

bool Execute(sqlite3* connection, const char* sql) {
  return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The plain program of the goal: WAL, synchronous=NORMAL, each row its own commit.
class PlainSqlite {
 public:
  explicit PlainSqlite(const std::filesystem::path& file) {
    ready_ = sqlite3_open(file.c_str(), &connection_) == SQLITE_OK &&
             Execute(connection_, "PRAGMA journal_mode=WAL") && Execute(connection_, "PRAGMA synchronous=NORMAL") &&
             Execute(connection_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") &&
             sqlite3_prepare_v2(connection_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 1, ?2)", -1,
                                &insert_, nullptr) == SQLITE_OK;
  }
  ~PlainSqlite() {
    sqlite3_finalize(insert_);
    sqlite3_close(connection_);
  }
  PlainSqlite(const PlainSqlite&) = delete;
  PlainSqlite& operator=(const PlainSqlite&) = delete;

  [[nodiscard]] bool ready() const noexcept { return ready_; }
  bool Write(const std::string& key, int value) {
    sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert_, 2, value);
    const bool done = sqlite3_step(insert_) == SQLITE_DONE;
    sqlite3_reset(insert_);
    return done;
  }

 private:
  sqlite3* connection_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  bool ready_ = false;
};

void BM_PlainSqliteSingleRowCommits(benchmark::State& state) {
  const BenchDirectory directory;
  PlainSqlite plain(directory.File());
  if (!plain.ready()) {
    state.SkipWithError("cannot open the file");
    return;
  }
  const std::vector<std::string> keys = MakeKeys();
  int value = 0;
  for (auto _ : state) {
    if (!plain.Write(keys[static_cast<std::size_t>(value % kKeyCount)], value)) {
      state.SkipWithError("a write failed");
      break;
    }
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainSqliteSingleRowCommits)->UseRealTime();

void BM_MemoryStoreSetInt(benchmark::State& state) {
  platform::MemoryPreferenceStore store;
  const std::vector<std::string> keys = MakeKeys();
  int value = 0;
  for (auto _ : state) {
    store.SetInt(keys[static_cast<std::size_t>(value % kKeyCount)], value);
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemoryStoreSetInt);

void BM_MemoryStoreGetInt(benchmark::State& state) {
  platform::MemoryPreferenceStore store;
  const std::vector<std::string> keys = MakeKeys();
  for (int i = 0; i < kKeyCount; ++i) store.SetInt(keys[static_cast<std::size_t>(i)], i);
  int index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[static_cast<std::size_t>(index % kKeyCount)]));
    ++index;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemoryStoreGetInt);

// Seconds spent in `work`.
template <class Work>
double Timed(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The goal line: the store's rate of durable writes over the plain program's, in alternating rounds.
bool PrintStoreGoal() {
  constexpr int kRounds = 20;
  constexpr int kFramesPerRound = 20;
  constexpr double kGoal = 3.0;
  const BenchDirectory storeFolder;
  const BenchDirectory plainFolder;
  const auto store = platform::SqlitePreferenceStore::Open(storeFolder.File());
  PlainSqlite plain(plainFolder.File());
  if (!store->IsPersistent() || !plain.ready()) {
    std::printf("store writes: cannot open the files in %s\n", std::filesystem::temp_directory_path().c_str());
    return false;
  }
  const std::vector<std::string> keys = MakeKeys();
  double storeSeconds = 0.0;
  double plainSeconds = 0.0;
  bool ok = true;
  int storeValue = 0;
  int plainValue = 0;
  for (int round = 0; round < kRounds && ok; ++round) {
    storeSeconds += Timed([&] {
      for (int frame = 0; frame < kFramesPerRound && ok; ++frame) ok = WriteFrame(*store, keys, storeValue);
    });
    plainSeconds += Timed([&] {
      for (int frame = 0; frame < kFramesPerRound && ok; ++frame)
        for (const std::string& key : keys) ok = ok && plain.Write(key, plainValue++);
    });
  }
  if (!ok) {
    std::printf("store writes: a write failed\n");
    return false;
  }
  const double writes = static_cast<double>(kRounds) * kFramesPerRound * kKeyCount;
  const double ratio = plainSeconds / storeSeconds;
  std::printf("store: %.0f durable writes/s committed per frame, plain WAL+NORMAL single-row commits %.0f/s\n",
              writes / storeSeconds, writes / plainSeconds);
  std::printf("store writes: measured %.2fx, goal %.0fx, %s\n", ratio, kGoal, ratio >= kGoal ? "pass" : "fail");
  return ratio >= kGoal;
}

}  // namespace

int main(int argc, char** argv) {
  PrintStoreGoal();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
