#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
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
// 3 = string (TEXT value). Every row is read into memory when the file is opened. Changes are
// gathered and written by Commit (the engine commits at the end of every frame) in one
// transaction, so they land together or not at all; a change is in the file once the commit after
// it has returned success. Closing the store commits what is left.
//
// Durability: the file runs in WAL journal mode with synchronous=NORMAL: a commit is in the log
// when it returns, so it survives the program being killed; the log is synced to the device at
// checkpoints, so a power loss may take the commits since the last one. Syncing every commit
// (FULL) would cost a device flush per frame, several times the whole frame's writes.
//
// Faults never cost the user data. A row that is malformed (no key, unknown kind, a value of the
// wrong type or out of range) is reported and skipped; it stays in the file, untouched by
// DeleteKey and DeleteAll, which remove only the keys this store holds. A file that cannot be
// opened, is not an SQLite database, or cannot be read is reported and left exactly as it is, and
// the store keeps working in memory for this run. It is never renamed aside or replaced: the path
// may be any file named on the command line, and a file left where it is gets reported again on
// every run until someone looks at it, instead of being silently superseded by a fresh store.
// A commit that fails later (the file locked by another program past the busy timeout, the disk
// full) is reported by Commit and in Problems(); its changes stay in memory and pending, and go
// with the next commit. A file in a folder that cannot be written is read as it is (immutable) and
// kept in memory for the run: its progress shows, changes cannot be saved.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // How long a commit waits for another program holding the file's lock, in ms.
  static constexpr int kDefaultBusyTimeoutMs = 2000;

  // Opens or creates the file (and its folders). Always returns a working store; what went wrong
  // is in Problems().
  [[nodiscard]] static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& path,
                                                                   int busyTimeoutMs = kDefaultBusyTimeoutMs);
  ~SqlitePreferenceStore() override;

  std::string Commit() override;
  // Changes not yet committed (or whose commit failed).
  [[nodiscard]] std::size_t PendingChanges() const noexcept { return pending_.size(); }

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

  SqlitePreferenceStore(std::filesystem::path path, int busyTimeoutMs);

  void Attach();
  [[nodiscard]] bool FolderIsReadOnly() const;
  void AttachReadOnly();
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
  [[nodiscard]] bool WritePending();
  [[nodiscard]] std::string FailCommit(std::string reason);
  void AddProblem(std::string_view message);
  [[nodiscard]] std::string LastError() const;

  void PersistSet(const std::string& key, const PrefValue& value) override;
  void PersistDelete(const std::string& key) override;
  void PersistDeleteAll(const std::vector<std::string>& keys) override;

  std::filesystem::path path_;
  int busyTimeoutMs_;
  std::vector<std::string> problems_;
  std::string detachedBecause_;  // why changes are kept in memory only
  // Changes since the last successful commit, by key: a value to store, or nothing to delete.
  std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
  bool failing_ = false;  // the last commit failed: its fault is in problems_ already
  std::unique_ptr<sqlite3, ConnectionCloser> connection_;
  Statement upsert_;
  Statement erase_;
};

}  // namespace platform
