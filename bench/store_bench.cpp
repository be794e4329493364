// Durable preference writes through SqlitePreferenceStore against the same writes made with raw
// SQLite (same WAL journal and synchronous=FULL), plus the in-memory store. The files go in a
// fresh folder under the temporary directory ($TMPDIR), so the figures are for that device.
// Durable writes wait on the disk rather than the processor, so they are timed in real time.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

void BM_SqliteStoreSetInt(benchmark::State& state) {
  const BenchDirectory directory;
  const auto store = platform::SqlitePreferenceStore::Open(directory.File());
  if (!store->IsPersistent()) {
    state.SkipWithError(store->Problems().front().c_str());
    return;
  }
  const std::vector<std::string> keys = MakeKeys();
  int value = 0;
  for (auto _ : state) {
    store->SetInt(keys[static_cast<std::size_t>(value % kKeyCount)], value);
    ++value;
  }
  if (!store->Problems().empty()) state.SkipWithError(store->Problems().front().c_str());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteStoreSetInt)->UseRealTime();

bool Execute(sqlite3* connection, const char* sql) {
  return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_RawSqliteInsertOrReplace(benchmark::State& state) {
  const BenchDirectory directory;
  sqlite3* connection = nullptr;
  sqlite3_stmt* insert = nullptr;
  const bool ready =
      sqlite3_open(directory.File().c_str(), &connection) == SQLITE_OK &&
      Execute(connection, "PRAGMA journal_mode=WAL") &&
      Execute(connection, "PRAGMA synchronous=FULL") &&
      Execute(connection,
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") &&
      sqlite3_prepare_v2(connection,
                         "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 1, ?2)", -1,
                         &insert, nullptr) == SQLITE_OK;
  if (!ready) {
    state.SkipWithError(sqlite3_errmsg(connection));
  } else {
    const std::vector<std::string> keys = MakeKeys();
    int value = 0;
    for (auto _ : state) {
      const std::string& key = keys[static_cast<std::size_t>(value % kKeyCount)];
      sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, value);
      if (sqlite3_step(insert) != SQLITE_DONE) {
        state.SkipWithError(sqlite3_errmsg(connection));
        break;
      }
      sqlite3_reset(insert);
      ++value;
    }
    state.SetItemsProcessed(state.iterations());
  }
  sqlite3_finalize(insert);
  sqlite3_close(connection);
}
BENCHMARK(BM_RawSqliteInsertOrReplace)->UseRealTime();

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

}  // namespace

BENCHMARK_MAIN();
