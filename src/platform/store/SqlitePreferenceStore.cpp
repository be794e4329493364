/*
 * Backs the preferences with an SQLite table and collects changes in pending_ between commits.
 * Attach opens the file, checks the header, sets up the table, loads the rows and prepares the
 * write statements, in that order. A step that fails goes through FailAttach, which records the
 * problem and drops the connection, and the store carries on from memory. The Persist hooks only
 * fill pending_; Commit writes it in one transaction and empties it on success, or keeps it for
 * another try.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// The kind column of a row.
enum class StoredKind : int { kInt = 1, kFloat = 2, kString = 3 };

constexpr std::string_view kKeptInMemory = "; preferences are kept in memory for this run";
constexpr std::string_view kLeftUntouched = " (the file is left untouched)";
constexpr std::string_view kRowLeftInFile = "; the row is skipped and left in the file";

std::filesystem::path DirectoryFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  // A relative value is treated like an unset variable, so the result does not depend on the
  // working directory.
  std::filesystem::path directory(value);
  return directory.is_absolute() ? directory : std::filesystem::path{};
}

// A key as it appears in a message: quoted, with control bytes, quotes and backslashes escaped so
// that any key fits on one line.
std::string QuoteKey(std::string_view key) {
  std::string quoted = "\"";
  for (const char c : key) {
    // Compared as unsigned so that UTF-8 bytes above 0x7f do not count as control bytes where char
    // is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      // Room for a backslash, x, two hex digits and the ending zero: a newline becomes \x0a.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

std::string_view ColumnTypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "INTEGER";
    case SQLITE_FLOAT:
      return "REAL";
    case SQLITE_TEXT:
      return "TEXT";
    case SQLITE_BLOB:
      return "BLOB";
    default:
      return "NULL";
  }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  // The text is fetched before its byte count, so the count is for the UTF-8 form. Using the count
  // keeps zero bytes inside the text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text == nullptr
             ? std::string{}
             : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// A row's value, or why it cannot be one.
struct RowValue {
  std::optional<PrefValue> value;
  std::string fault;
};

RowValue WrongType(int type, std::string_view expected) {
  return {std::nullopt,
          "value is " + std::string(ColumnTypeName(type)) + ", expected " + std::string(expected)};
}

RowValue ReadInt(sqlite3_stmt* row, int column) {
  // The stored type is checked before reading, because SQLite would otherwise convert silently,
  // for instance text without digits to 0.
  const int type = sqlite3_column_type(row, column);
  if (type != SQLITE_INTEGER) return WrongType(type, "an integer");
  const sqlite3_int64 value = sqlite3_column_int64(row, column);
  // The column holds 64 bits, so 2147483648 is reported as a fault instead of being cut down by
  // the cast.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return {std::nullopt, "value " + std::to_string(value) + " does not fit in 32 bits"};
  }
  return {PrefValue(static_cast<int>(value)), {}};
}

RowValue ReadFloat(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  // SQLite stores a bound NaN as NULL, so a NULL in a float row is read back as NaN.
  if (type == SQLITE_NULL) return {PrefValue(std::numeric_limits<float>::quiet_NaN()), {}};
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return WrongType(type, "a number");
  const double value = sqlite3_column_double(row, column);
  // Infinity converts to float as it is and passes. A finite 1e39 is beyond the largest float,
  // about 3.4e38, and is refused before the cast.
  if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
    return {std::nullopt, "value " + std::to_string(value) + " is out of range for a float"};
  }
  return {PrefValue(static_cast<float>(value)), {}};
}

RowValue ReadString(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type != SQLITE_TEXT) return WrongType(type, "text");
  return {PrefValue(ColumnText(row, column)), {}};
}

RowValue ReadValue(sqlite3_stmt* row, int kindColumn, int valueColumn) {
  const int kindType = sqlite3_column_type(row, kindColumn);
  if (kindType != SQLITE_INTEGER) {
    return {std::nullopt, "kind is " + std::string(ColumnTypeName(kindType)) +
                              ", expected 1 (int), 2 (float) or 3 (string)"};
  }
  switch (const sqlite3_int64 kind = sqlite3_column_int64(row, kindColumn)) {
    case static_cast<int>(StoredKind::kInt):
      return ReadInt(row, valueColumn);
    case static_cast<int>(StoredKind::kFloat):
      return ReadFloat(row, valueColumn);
    case static_cast<int>(StoredKind::kString):
      return ReadString(row, valueColumn);
    default:
      return {std::nullopt, "unknown kind " + std::to_string(kind) +
                                ", expected 1 (int), 2 (float) or 3 (string)"};
  }
}

// These numbers are written to the file and read back by ReadValue, so the two must stay in step
// when a kind is added.
StoredKind KindOf(const PrefValue& value) {
  if (std::holds_alternative<int>(value)) return StoredKind::kInt;
  if (std::holds_alternative<float>(value)) return StoredKind::kFloat;
  return StoredKind::kString;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means SQLite does not copy the text, so it must stay alive and unchanged until
  // the statement has run. WritePending meets this by binding straight from pending_, which it
  // does not change.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, index, static_cast<double>(*real));
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

// The file as an SQLite URI that opens it read-only and immutable: nothing is locked or created
// beside it, which a folder that cannot be written requires.
std::string ImmutableUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    const auto byte = static_cast<unsigned char>(c);
    // Other bytes are percent-encoded, since a raw ? or # would end the path early: "/data/my
    // prefs?" becomes "file:/data/my%20prefs%3F" before the query is added.
    if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

// Up to three keys of the changes, for a message.
std::string SomeKeys(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) {
  constexpr std::size_t kShown = 3;
  std::string keys;
  std::size_t shown = 0;
  for (const auto& [key, value] : changes) {
    // Reached only when a fourth key exists, so exactly three keys are listed without the dots.
    if (shown == kShown) return keys + ", ...";
    keys += (shown++ ? ", " : "") + QuoteKey(key);
  }
  return keys;
}

// Runs a bound statement that returns no rows and readies it for the next use.
bool RunToCompletion(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  // Reset also after a failed step, or the statement could not be used again; the result was saved
  // first. Bindings survive a reset.
  sqlite3_reset(statement);
  return result == SQLITE_DONE;
}

}  // namespace

std::filesystem::path DefaultPreferencePath() {
  const std::filesystem::path kFile = std::filesystem::path("prowler") / "prefs.sqlite3";
  if (auto data = DirectoryFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / kFile;
  if (auto home = DirectoryFromEnvironment("HOME"); !home.empty()) {
    return home / ".local" / "share" / kFile;
  }
  // With neither variable usable, the file lands relative to the working directory.
  return kFile;
}

void SqlitePreferenceStore::ConnectionCloser::operator()(sqlite3* connection) const noexcept {
  // FailAttach can drop the connection while a caller such as LoadRows still holds a statement.
  // close_v2 then puts off the real closing until that statement is finalized, where sqlite3_close
  // would refuse.
  sqlite3_close_v2(connection);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const noexcept {
  sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Saves changes made since the last commit. The result is dropped because a destructor has
  // nobody to return it to.
  if (connection_) (void)Commit();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& path,
                                                                   int busyTimeoutMs) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, busyTimeoutMs));
  // The store is returned whether or not attaching worked.
  store->Attach();
  return store;
}

void SqlitePreferenceStore::Attach() {
  if (FolderIsReadOnly()) {
    AttachReadOnly();
    return;
  }
  if (!OpenConnection() || !ReadHeader()) return;
  // SQLite may fall back to a read-only connection although writing was asked for. The rows are
  // loaded first because FailAttach closes the connection; if LoadRows fails, it has already
  // reported that itself.
  if (sqlite3_db_readonly(connection_.get(), "main") == 1) {
    if (LoadRows()) FailAttach("the file is read-only, changes cannot be saved");
    return;
  }
  // Configure comes first because it creates the table that LoadRows selects from and the write
  // statements refer to.
  if (Configure() && LoadRows()) PrepareWrites();
}

// An existing file in a folder this program cannot write: SQLite could not create the files it
// keeps beside a WAL database, and would fail to read it at all.
bool SqlitePreferenceStore::FolderIsReadOnly() const {
  std::error_code error;
  // A missing file gives false here and takes the normal path, which creates it.
  if (!std::filesystem::is_regular_file(path_, error)) return false;
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
  return access(folder.c_str(), W_OK) != 0;
}

void SqlitePreferenceStore::AttachReadOnly() {
  const std::string folder = path_.has_parent_path() ? path_.parent_path().string() : ".";
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(ImmutableUri(path_).c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // Taken over even when opening failed: SQLite usually hands out a handle then too, which has to
  // be closed and which LastError reads.
  connection_.reset(connection);
  if (result != SQLITE_OK) {
    FailAttach("cannot open the file: " + LastError());
    return;
  }
  sqlite3_extended_result_codes(connection, 1);
  if (ReadHeader() && LoadRows())
    FailAttach("the folder " + folder +
               " cannot be written, so the file is opened read-only (immutable) and changes cannot be saved");
}

bool SqlitePreferenceStore::OpenConnection() {
  std::error_code error;
  if (std::filesystem::is_directory(path_, error)) {
    FailAttach("is a directory, not a file");
    return false;
  }
  // A bare file name has no parent folder, so there is nothing to create. A folder that already
  // exists is not an error.
  if (const auto folder = path_.parent_path(); !folder.empty()) {
    std::filesystem::create_directories(folder, error);
    if (error) {
      FailAttach("cannot create the folder " + folder.string() + ": " + error.message());
      return false;
    }
  }
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(connection);
  if (result != SQLITE_OK) {
    FailAttach("cannot open the file: " + LastError());
    return false;
  }
  sqlite3_extended_result_codes(connection, 1);
  // A statement that meets another connection's lock retries for up to this long before it fails,
  // which holds for commits as well.
  sqlite3_busy_timeout(connection, busyTimeoutMs_);
  return true;
}

// SQLite reads nothing until the first statement; this one reads the header, which tells a
// database from any other file.
bool SqlitePreferenceStore::ReadHeader() {
  const Statement statement = Prepare("PRAGMA schema_version");
  if (!statement) return false;
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  // The low byte is the primary code and the higher bits add detail: SQLITE_IOERR_READ is 266, and
  // 266 & 0xff is 10, SQLITE_IOERR.
  if ((sqlite3_extended_errcode(connection_.get()) & 0xff) == SQLITE_NOTADB) {
    FailAttach("not an SQLite database" + std::string(kLeftUntouched));
  } else {
    FailAttach("cannot read the file" + std::string(kLeftUntouched) + ": " + LastError());
  }
  return false;
}

bool SqlitePreferenceStore::Configure() {
  const Statement journal = Prepare("PRAGMA journal_mode=WAL");
  if (!journal) return false;
  if (sqlite3_step(journal.get()) != SQLITE_ROW) {
    FailAttach("cannot switch to WAL journal mode" + std::string(kLeftUntouched) + ": " +
               LastError());
    return false;
  }
  if (const std::string mode = ColumnText(journal.get(), 0); mode != "wal") {
    AddProblem("WAL journal mode is not available here; using journal mode " + mode +
               ", commits are still atomic");
  }
  // The value column has no declared type, so SQLite keeps the type that was bound: a float 1.0
  // stays REAL and is not turned into an integer.
  return Execute("PRAGMA synchronous=NORMAL") &&
         Execute(
             "CREATE TABLE IF NOT EXISTS prefs("
             "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

bool SqlitePreferenceStore::LoadRows() {
  const Statement rows = Prepare("SELECT key, kind, value FROM prefs");
  if (!rows) return false;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) LoadRow(rows.get());
  // Anything but SQLITE_DONE means the loop ended early. Rows already passed to Load stay in
  // memory.
  if (result != SQLITE_DONE) {
    FailAttach("reading stopped part way, the rows read so far are kept" +
               std::string(kLeftUntouched) + ": " + LastError());
    return false;
  }
  return true;
}

void SqlitePreferenceStore::LoadRow(sqlite3_stmt* row) {
  const int keyType = sqlite3_column_type(row, 0);
  if (keyType != SQLITE_TEXT) {
    AddProblem("a row has a " + std::string(ColumnTypeName(keyType)) + " key instead of text" +
               std::string(kRowLeftInFile));
    return;
  }
  std::string key = ColumnText(row, 0);
  RowValue read = ReadValue(row, 1, 2);
  // A skipped key is absent from memory, so reads give the default and DeleteAll leaves its row
  // alone. Setting the key later replaces the row.
  if (!read.value) {
    AddProblem("key " + QuoteKey(key) + ": " + read.fault + std::string(kRowLeftInFile));
    return;
  }
  // Load instead of a setter, so that rows just read are not queued in pending_ as changes.
  Load(std::move(key), std::move(*read.value));
}

void SqlitePreferenceStore::PrepareWrites() {
  upsert_ = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  // If either statement cannot be prepared, Prepare has already detached the store. After this
  // method an open connection therefore means both statements exist, which WritePending relies on.
  if (upsert_) erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                         SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    // LastError is read while the message is built, before FailAttach closes the connection it
    // asks.
    FailAttach("cannot use the file" + std::string(kLeftUntouched) + ": " + LastError());
    return nullptr;
  }
  return Statement(statement);
}

bool SqlitePreferenceStore::Execute(std::string_view sql) {
  const Statement statement = Prepare(sql);
  if (!statement) return false;
  if (RunToCompletion(statement.get())) return true;
  FailAttach("cannot set up the file" + std::string(kLeftUntouched) + ": " + LastError());
  return false;
}

void SqlitePreferenceStore::FailAttach(std::string_view what) {
  // Kept because later commits give it as the reason why changes are not saved.
  detachedBecause_ = what;
  AddProblem(std::string(what) + std::string(kKeptInMemory));
  Detach();
}

void SqlitePreferenceStore::Detach() noexcept {
  // The statements belong to the connection, so they are finalized before it is closed.
  erase_.reset();
  upsert_.reset();
  connection_.reset();
}

std::string SqlitePreferenceStore::FailCommit(std::string reason) {
  // pending_ is only counted and listed here, not cleared, so the changes remain for another
  // commit. The message is returned on each failure, while problems_ gets just the first until a
  // commit succeeds.
  std::string message = path_.string() + ": " + std::to_string(pending_.size()) + " change(s) not saved (" +
                        SomeKeys(pending_) + "): " + reason +
                        (connection_ ? "; they are kept and saved with the next commit"
                                     : "; they are kept in memory for this run");
  // A failure that lasts is one problem, not one per frame.
  if (!failing_) problems_.push_back(message);
  failing_ = true;
  return message;
}

void SqlitePreferenceStore::AddProblem(std::string_view message) {
  problems_.push_back(path_.string() + ": " + std::string(message));
}

std::string SqlitePreferenceStore::LastError() const {
  // Opening leaves no handle only when SQLite could not allocate one.
  if (!connection_) return "out of memory";
  std::string message = sqlite3_errmsg(connection_.get());
  // The system's reason is current only when the failure came from the file system.
  const int primary = sqlite3_extended_errcode(connection_.get()) & 0xff;
  const int osError = sqlite3_system_errno(connection_.get());
  if ((primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && osError != 0) {
    message += " (" + std::generic_category().message(osError) + ")";
  }
  return message;
}

void SqlitePreferenceStore::PersistSet(const std::string& key, const PrefValue& value) {
  // One entry per key, the latest change winning: setting a key to 1, then to 2, then deleting it
  // leaves a single deletion to write.
  pending_.insert_or_assign(key, value);
}

void SqlitePreferenceStore::PersistDelete(const std::string& key) { pending_.insert_or_assign(key, std::nullopt); }

void SqlitePreferenceStore::PersistDeleteAll(const std::vector<std::string>& keys) {
  // An empty value marks a deletion. Earlier pending sets of these keys are overwritten, so they
  // cannot bring a key back at the commit.
  for (const std::string& key : keys) pending_.insert_or_assign(key, std::nullopt);
}

std::string SqlitePreferenceStore::Commit() {
  if (pending_.empty()) return {};
  // Without a connection the changes stay pending, and a commit reports the reason saved when
  // attaching failed.
  if (!connection_) return FailCommit(detachedBecause_);
  if (WritePending()) {
    pending_.clear();
    failing_ = false;
    return {};
  }
  // Read before the rollback, which would replace the connection's last error.
  std::string reason = LastError();
  // Zero means a transaction is still open. If BEGIN failed or SQLite has already rolled back by
  // itself, there is nothing to undo.
  if (sqlite3_get_autocommit(connection_.get()) == 0)
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return FailCommit(std::move(reason));
}

// One transaction for every pending change, so they cost one sync and land together or not at all.
bool SqlitePreferenceStore::WritePending() {
  sqlite3* connection = connection_.get();
  // IMMEDIATE takes the write lock at the start, so a lock held elsewhere makes the commit fail
  // here, before a row is touched.
  if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    BindText(statement, 1, key);
    // Only the upsert has parameters 2 and 3; the delete takes just the key, which is parameter 1
    // in both.
    if (value) {
      sqlite3_bind_int(statement, 2, static_cast<int>(KindOf(*value)));
      BindValue(statement, 3, *value);
    }
    // Leaves the transaction open for Commit to roll back, so rows written earlier in the loop are
    // undone too.
    if (!RunToCompletion(statement)) return false;
  }
  return sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace platform
