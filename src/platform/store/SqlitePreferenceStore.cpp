#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// The kind column of a row.
enum class StoredKind : int { kInt = 1, kFloat = 2, kString = 3 };

// How long to wait for another program holding the file's lock before giving up, in ms.
constexpr int kBusyTimeoutMs = 2000;

constexpr std::string_view kKeptInMemory = "; preferences are kept in memory for this run";
constexpr std::string_view kLeftUntouched = " (the file is left untouched)";
constexpr std::string_view kRowLeftInFile = "; the row is skipped and left in the file";

std::filesystem::path DirectoryFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::filesystem::path directory(value);
  return directory.is_absolute() ? directory : std::filesystem::path{};
}

// A key as it appears in a message: quoted, with control bytes, quotes and backslashes escaped so
// that any key fits on one line.
std::string QuoteKey(std::string_view key) {
  std::string quoted = "\"";
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7f) {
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
  const int type = sqlite3_column_type(row, column);
  if (type != SQLITE_INTEGER) return WrongType(type, "an integer");
  const sqlite3_int64 value = sqlite3_column_int64(row, column);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return {std::nullopt, "value " + std::to_string(value) + " does not fit in 32 bits"};
  }
  return {PrefValue(static_cast<int>(value)), {}};
}

RowValue ReadFloat(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_NULL) return {PrefValue(std::numeric_limits<float>::quiet_NaN()), {}};
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return WrongType(type, "a number");
  const double value = sqlite3_column_double(row, column);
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

StoredKind KindOf(const PrefValue& value) {
  if (std::holds_alternative<int>(value)) return StoredKind::kInt;
  if (std::holds_alternative<float>(value)) return StoredKind::kFloat;
  return StoredKind::kString;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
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

// Runs a bound statement that returns no rows and readies it for the next use.
bool RunToCompletion(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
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
  return kFile;
}

void SqlitePreferenceStore::ConnectionCloser::operator()(sqlite3* connection) const noexcept {
  sqlite3_close_v2(connection);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const noexcept {
  sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path) : path_(std::move(path)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& path) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path));
  store->Attach();
  return store;
}

void SqlitePreferenceStore::Attach() {
  if (!OpenConnection() || !ReadHeader()) return;
  if (sqlite3_db_readonly(connection_.get(), "main") == 1) {
    if (LoadRows()) FailAttach("the file is read-only, changes cannot be saved");
    return;
  }
  if (Configure() && LoadRows()) PrepareWrites();
}

bool SqlitePreferenceStore::OpenConnection() {
  std::error_code error;
  if (std::filesystem::is_directory(path_, error)) {
    FailAttach("is a directory, not a file");
    return false;
  }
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
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  return true;
}

// SQLite reads nothing until the first statement; this one reads the header, which tells a
// database from any other file.
bool SqlitePreferenceStore::ReadHeader() {
  const Statement statement = Prepare("PRAGMA schema_version");
  if (!statement) return false;
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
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
               ", every write is still synced");
  }
  return Execute("PRAGMA synchronous=FULL") &&
         Execute(
             "CREATE TABLE IF NOT EXISTS prefs("
             "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

bool SqlitePreferenceStore::LoadRows() {
  const Statement rows = Prepare("SELECT key, kind, value FROM prefs");
  if (!rows) return false;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) LoadRow(rows.get());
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
  if (!read.value) {
    AddProblem("key " + QuoteKey(key) + ": " + read.fault + std::string(kRowLeftInFile));
    return;
  }
  Load(std::move(key), std::move(*read.value));
}

void SqlitePreferenceStore::PrepareWrites() {
  upsert_ = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  if (upsert_) erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                         SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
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
  AddProblem(std::string(what) + std::string(kKeptInMemory));
  Detach();
}

void SqlitePreferenceStore::Detach() noexcept {
  erase_.reset();
  upsert_.reset();
  connection_.reset();
}

void SqlitePreferenceStore::ReportWriteFailure(std::string_view what) {
  AddProblem(std::string(what) + ": " + LastError() +
             "; the change is kept in memory for this run");
}

void SqlitePreferenceStore::AddProblem(std::string_view message) {
  problems_.push_back(path_.string() + ": " + std::string(message));
}

std::string SqlitePreferenceStore::LastError() const {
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
  if (!connection_) return;
  sqlite3_stmt* statement = upsert_.get();
  BindText(statement, 1, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(KindOf(value)));
  BindValue(statement, 3, value);
  if (!RunToCompletion(statement)) ReportWriteFailure("cannot save key " + QuoteKey(key));
}

void SqlitePreferenceStore::PersistDelete(const std::string& key) {
  if (!connection_) return;
  BindText(erase_.get(), 1, key);
  if (!RunToCompletion(erase_.get())) ReportWriteFailure("cannot delete key " + QuoteKey(key));
}

// One transaction, so the whole deletion costs one sync and lands entirely or not at all.
void SqlitePreferenceStore::PersistDeleteAll(const std::vector<std::string>& keys) {
  if (!connection_ || keys.empty()) return;
  bool deleted =
      sqlite3_exec(connection_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (auto key = keys.begin(); deleted && key != keys.end(); ++key) {
    BindText(erase_.get(), 1, *key);
    deleted = RunToCompletion(erase_.get());
  }
  if (deleted &&
      sqlite3_exec(connection_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
    return;
  }
  ReportWriteFailure("cannot delete every key");
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace platform
