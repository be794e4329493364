#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Where preferences live when no file is named: $XDG_DATA_HOME/prowler/prefs.sqlite3 when that
// variable holds an absolute path, else $HOME/.local/share/prowler/prefs.sqlite3, else
// prowler/prefs.sqlite3 under the working directory.
[[nodiscard]] std::filesystem::path DefaultPreferencePath();

// Preferences kept in an SQLite file, one row per key in
//   prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)
// with kind 1 = int (INTEGER value), 2 = float (REAL value; NULL for NaN, as SQLite stores it),
// 3 = string (TEXT value). Every row is read into memory when the file is opened; every change is
// committed at once, so a value is on disk when Set returns.
//
// Durability: the file runs in WAL journal mode with synchronous=FULL. In WAL mode, NORMAL syncs
// only at checkpoints, so the last commits survive a crash of the program but not a power loss;
// FULL syncs the log on every commit.
//
// Faults never cost the user data. A row that is malformed (no key, unknown kind, a value of the
// wrong type or out of range) is reported and skipped; it stays in the file, untouched by
// DeleteKey and DeleteAll, which remove only the keys this store holds. A file that cannot be
// opened, is not an SQLite database, or cannot be read is reported and left exactly as it is, and
// the store keeps working in memory for this run. It is never renamed aside or replaced: the path
// may be any file named on the command line, and a file left where it is gets reported again on
// every run until someone looks at it, instead of being silently superseded by a fresh store.
// A write that fails later is reported too; the value stays in memory for this run.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the file (and its folders). Always returns a working store; what went wrong
  // is in Problems().
  [[nodiscard]] static std::unique_ptr<SqlitePreferenceStore> Open(
      const std::filesystem::path& path);
  ~SqlitePreferenceStore() override;

  [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
  // False when changes are kept in memory only, because the file could not be used.
  [[nodiscard]] bool IsPersistent() const noexcept { return connection_ != nullptr; }
  // What went wrong opening, reading or writing the file, oldest first, each "FILE: message".
  [[nodiscard]] const std::vector<std::string>& Problems() const noexcept { return problems_; }

 private:
  struct ConnectionCloser {
    void operator()(sqlite3* connection) const noexcept;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  explicit SqlitePreferenceStore(std::filesystem::path path);

  void Attach();
  [[nodiscard]] bool OpenConnection();
  [[nodiscard]] bool ReadHeader();
  [[nodiscard]] bool Configure();
  [[nodiscard]] bool LoadRows();
  void PrepareWrites();
  [[nodiscard]] Statement Prepare(std::string_view sql);
  [[nodiscard]] bool Execute(std::string_view sql);
  void LoadRow(sqlite3_stmt* row);

  // Reports a fault that makes the file unusable and carries on in memory.
  void FailAttach(std::string_view what);
  void Detach() noexcept;
  void ReportWriteFailure(std::string_view what);
  void AddProblem(std::string_view message);
  [[nodiscard]] std::string LastError() const;

  void PersistSet(const std::string& key, const PrefValue& value) override;
  void PersistDelete(const std::string& key) override;
  void PersistDeleteAll(const std::vector<std::string>& keys) override;

  std::filesystem::path path_;
  std::vector<std::string> problems_;
  std::unique_ptr<sqlite3, ConnectionCloser> connection_;
  Statement upsert_;
  Statement erase_;
};

}  // namespace platform
