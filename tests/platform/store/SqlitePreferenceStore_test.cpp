/*
 * Checks the SQLite store from outside: what survives reopening, what the file holds before and
 * after a commit, and what happens when the file, its folder or the disk cannot be used. Most
 * tests apply setters to a store opened on File(), then compare it with a second store or with a
 * RawConnection that queries the prefs table directly. Destroying a store also saves its pending
 * changes, and tests that reopen without calling Commit depend on that. Where a disk fault or a
 * write count is needed, a FaultyDiskVfs is created before the store is opened. The last fixture
 * checks the default path taken from the environment.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FaultyDiskVfs.h"
#include "TempDirectory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using storetest::FaultyDiskVfs;
using storetest::TempDirectory;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Snapshot = std::map<std::string, PrefValue>;

// Keys lists only keys that are present, so the optional from Get can be dereferenced. The map
// sorts the entries, which keeps comparisons independent of the order of Keys.
Snapshot Contents(const PreferenceStore& store) {
  Snapshot contents;
  for (const std::string& key : store.Keys()) contents.emplace(key, *store.Get(key));
  return contents;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A connection of its own to the file, as another program would open it.
class RawConnection {
 public:
  // SQLite normally hands back a connection even when opening fails, so the message can be read
  // from it and the destructor still has to close it.
  explicit RawConnection(const fs::path& path) {
    if (sqlite3_open_v2(path.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(connection_);
    }
  }
  ~RawConnection() { sqlite3_close_v2(connection_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "?");
    }
    // SQLite allocated the message, so its own function must release it; a null pointer is
    // accepted when there was no error.
    sqlite3_free(error);
  }

  // `where` is pasted in as SQL, so "1" counts every row. If the query fails the result stays -1,
  // which no expected count equals.
  [[nodiscard]] int CountRows(const std::string& where) {
    const std::string sql = "SELECT count(*) FROM prefs WHERE " + where;
    int count = -1;
    sqlite3_exec(
        connection_, sql.c_str(),
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = std::atoi(values[0]);
          return 0;
        },
        &count, nullptr);
    return count;
  }

  // The value the file holds for `key`, decoded from its kind and value columns.
  [[nodiscard]] std::optional<PrefValue> Read(const std::string& key) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(connection_, "SELECT kind, value FROM prefs WHERE key = ?", -1, &query,
                       nullptr);
    // The length is passed, so a key containing a NUL is matched whole. SQLITE_STATIC means SQLite
    // keeps the pointer without copying; `key` outlives the statement, which is finalized below.
    sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Stays empty when the file has no row for the key, which is how a deletion is recognised.
    std::optional<PrefValue> value;
    if (sqlite3_step(query) == SQLITE_ROW) {
      // The kind column selects the decoding: 1 is an int, 2 a float and 3 a string. A float is
      // stored as a double and narrowed back here.
      switch (sqlite3_column_int(query, 0)) {
        case 1:
          value = sqlite3_column_int(query, 1);
          break;
        case 2:
          value = static_cast<float>(sqlite3_column_double(query, 1));
          break;
        case 3:
          value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
          break;
        default:
          ADD_FAILURE() << "unknown kind for " << key;
      }
    }
    sqlite3_finalize(query);
    return value;
  }

 private:
  sqlite3* connection_ = nullptr;
};

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  // Nested folders that do not exist yet: opening creates them.
  [[nodiscard]] fs::path File() const {
    return directory_.path() / "data" / "prowler" / "prefs.sqlite3";
  }

  TempDirectory directory_;
};

using Session = std::function<void(PreferenceStore&)>;

// `first` and `second` run on separate openings of the same file; `expected` is the whole content
// after both.
struct RoundTripCase {
  const char* name;
  Session first;
  Session second;
  Snapshot expected;
};

TEST_F(SqlitePreferenceStoreTest, ChangesSurviveReopening) {
  // The length counts the NUL: 3 + 1 + 6 = 10. Without it the string would end after "nul".
  const std::string nulInside("nul\0inside", 10);
  // Used as a key: it would end a quoted literal if keys were pasted into the SQL, so it has to
  // come back as plain text.
  const std::string injection = "'); DROP TABLE prefs; --";
  // Mixes both quote characters, a line break and a multi-byte UTF-8 character.
  const std::string awkwardText = "O'Neil \"Rook\"\n\xe2\x9c\x93";
  const float infinity = std::numeric_limits<float>::infinity();
  const Session nothing = [](PreferenceStore&) {};
  const std::vector<RoundTripCase> cases = {
      {"every kind and awkward keys",
       [&](PreferenceStore& store) {
         store.SetInt("coins", INT_MAX);
         store.SetInt("debt", INT_MIN);
         store.SetFloat("volume", 0.1f);
         store.SetFloat("far", infinity);
         store.SetString("name", awkwardText);
         store.SetString("", "empty key");
         store.SetInt(injection, 1);
         store.SetInt(nulInside, 2);
       },
       nothing,
       {{"coins", INT_MAX},
        {"debt", INT_MIN},
        {"volume", 0.1f},
        {"far", infinity},
        {"name", awkwardText},
        {"", std::string("empty key")},
        {injection, 1},
        {nulInside, 2}}},
      {"kind replaced in a later run",
       [](PreferenceStore& store) { store.SetInt("k", 1); },
       [](PreferenceStore& store) { store.SetString("k", "x"); },
       {{"k", std::string("x")}}},
      {"key deleted in a later run",
       [](PreferenceStore& store) {
         store.SetInt("a", 1);
         store.SetInt("b", 2);
       },
       [](PreferenceStore& store) { store.DeleteKey("a"); },
       {{"b", 2}}},
      {"all deleted in a later run, then one set",
       [](PreferenceStore& store) {
         store.SetInt("a", 1);
         store.SetString("b", "two");
       },
       [](PreferenceStore& store) {
         store.DeleteAll();
         store.SetFloat("c", 1.5f);
       },
       {{"c", 1.5f}}},
      {"set, deleted and set again in one run",
       [](PreferenceStore& store) {
         store.SetInt("a", 1);
         store.DeleteKey("a");
         store.SetString("b", "gone");
         store.DeleteAll();
         store.SetInt("a", 3);
       },
       nothing,
       {{"a", 3}}},
  };
  for (const RoundTripCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case starts without a file. On the first pass neither the file nor its folder exists,
    // and remove then simply returns false.
    fs::remove(File());
    // The temporary store lives until the end of this statement, so its changes are saved and the
    // file is closed before the next Open.
    test.first(*SqlitePreferenceStore::Open(File()));
    {
      const auto store = SqlitePreferenceStore::Open(File());
      test.second(*store);
      // Compared before closing and again after reopening, so the store's own view and the file
      // must agree.
      EXPECT_EQ(Contents(*store), test.expected);
    }
    const auto reopened = SqlitePreferenceStore::Open(File());
    EXPECT_EQ(Contents(*reopened), test.expected);
    EXPECT_THAT(reopened->Problems(), IsEmpty());
  }
}

// SQLite stores a NaN as NULL; it still reads back as a NaN float.
TEST_F(SqlitePreferenceStoreTest, NaNSurvivesReopening) {
  SqlitePreferenceStore::Open(File())->SetFloat("unset", std::numeric_limits<float>::quiet_NaN());
  const auto store = SqlitePreferenceStore::Open(File());
  // A NaN is unequal even to itself, hence isnan. The default of 1.0f would show through if the
  // value had been lost or read as another kind.
  EXPECT_TRUE(std::isnan(store->GetFloat("unset", 1.0f)));
  EXPECT_THAT(store->Problems(), IsEmpty());
}

// One step of the commit test. `onDisk` is what the file must hold for `key` after the commit,
// with nullopt meaning that the row is gone.
struct Change {
  const char* name;
  Session apply;
  std::string key;
  std::optional<PrefValue> onDisk;
};

// Run in order on one open store.
std::vector<Change> Changes() {
  // The order matters, because each step must alter what the file holds for its key. "coins" goes
  // from absent to 120, to 2.5, to absent again; the final step therefore watches "name", which is
  // still there to be deleted.
  return {
      {"set int", [](PreferenceStore& store) { store.SetInt("coins", 120); }, "coins", 120},
      {"set float", [](PreferenceStore& store) { store.SetFloat("coins", 2.5f); }, "coins", 2.5f},
      {"set string", [](PreferenceStore& store) { store.SetString("name", "Rook"); }, "name",
       std::string("Rook")},
      {"delete key", [](PreferenceStore& store) { store.DeleteKey("coins"); }, "coins",
       std::nullopt},
      {"delete all", [](PreferenceStore& store) { store.DeleteAll(); }, "name", std::nullopt},
  };
}

// Changes wait for the commit (the engine's, at the end of each frame) and are in the file after it.
TEST_F(SqlitePreferenceStoreTest, EachChangeIsInTheFileOnceCommitted) {
  const auto store = SqlitePreferenceStore::Open(File());
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.name);
    change.apply(*store);
    // Before the commit the file must still show the previous state, for example 120 while 2.5 is
    // pending. Each check uses a temporary connection that closes with the statement, so it is not
    // open during Commit.
    EXPECT_NE(RawConnection(File()).Read(change.key), change.onDisk) << "written before the commit";
    EXPECT_EQ(store->Commit(), "");
    EXPECT_EQ(RawConnection(File()).Read(change.key), change.onDisk);
  }
}

// A frame's changes share one transaction: a hundred of them cost a small part of the file
// writes that a hundred commits of one change each cost.
TEST_F(SqlitePreferenceStoreTest, AFrameOfChangesIsOneTransaction) {
  // Created before the store opens and destroyed after it closes, so it is present for all of the
  // store's file access.
  const FaultyDiskVfs vfs;
  const auto store = SqlitePreferenceStore::Open(File());
  // A store that had fallen back to memory would write nothing, and the counts below would say
  // nothing about transactions.
  ASSERT_TRUE(store->IsPersistent());
  constexpr int kChanges = 100;
  int before = vfs.writes();
  for (int i = 0; i < kChanges; ++i) {
    store->SetInt("single" + std::to_string(i), i);
    ASSERT_EQ(store->Commit(), "");
  }
  const int writesForSingleCommits = vfs.writes() - before;
  before = vfs.writes();
  for (int i = 0; i < kChanges; ++i) store->SetInt("grouped" + std::to_string(i), i);
  EXPECT_EQ(vfs.writes(), before) << "nothing is written before the commit";
  ASSERT_EQ(store->Commit(), "");
  // The grouped commit must need less than a tenth of the writes: if the single commits took 400,
  // at most 39 are allowed.
  EXPECT_LT((vfs.writes() - before) * 10, writesForSingleCommits);
  EXPECT_EQ(RawConnection(File()).CountRows("key LIKE 'grouped%'"), kChanges);
}

// A commit that fails (a full disk, the file locked by another program) is reported
// each time and once in Problems(); its changes stay pending and land with the next commit that
// succeeds, never dropped.
TEST_F(SqlitePreferenceStoreTest, AFailedCommitIsReportedAndItsChangesGoWithTheNext) {
  // `reason` is a fragment of the expected message. `fail` brings the fault about and `recover`
  // ends it; both receive the disk and the other connection, and use the one they need.
  struct Case {
    const char* name;
    const char* reason;
    std::function<void(FaultyDiskVfs&, RawConnection&)> fail;
    std::function<void(FaultyDiskVfs&, RawConnection&)> recover;
  };
  // BEGIN IMMEDIATE takes the write lock at once and the other connection holds it until its
  // COMMIT, so the store cannot write in between.
  const Case cases[] = {
      {"disk full", "database or disk is full", [](FaultyDiskVfs& vfs, RawConnection&) { vfs.FillDisk(true); },
       [](FaultyDiskVfs& vfs, RawConnection&) { vfs.FillDisk(false); }},
      {"locked by another program", "database is locked",
       [](FaultyDiskVfs&, RawConnection& other) { other.Execute("BEGIN IMMEDIATE"); },
       [](FaultyDiskVfs&, RawConnection& other) { other.Execute("COMMIT"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the whole folder, so the second case starts from nothing and Open has to create the
    // folders again.
    fs::remove_all(File().parent_path());
    {
      FaultyDiskVfs vfs;
      // With no busy timeout a locked file fails at once instead of making each of the three
      // commits wait.
      const auto store = SqlitePreferenceStore::Open(File(), /*busyTimeoutMs=*/0);
      RawConnection other(File());
      store->SetInt("before", 1);
      // Puts "before" in the file first, so that deleting it later is a change to a saved row.
      ASSERT_EQ(store->Commit(), "");
      c.fail(vfs, other);
      store->SetInt("during", 2);
      store->DeleteKey("before");
      // Repeated failures must neither lose nor duplicate changes: the count stays at 2 in every
      // frame. The keys are not listed in call order, as "before" comes first although it was
      // deleted after "during" was set.
      for (int frame = 0; frame < 3; ++frame)
        EXPECT_THAT(store->Commit(), AllOf(StartsWith(File().string() + ": 2 change(s) not saved (\"before\", \"during\"): "),
                                           HasSubstr(c.reason), HasSubstr("saved with the next commit")));
      // Reads see the pending value although the file does not have it yet.
      EXPECT_EQ(store->GetInt("during"), 2);
      EXPECT_EQ(store->PendingChanges(), 2u);
      EXPECT_THAT(store->Problems(), ElementsAre(HasSubstr(c.reason)));
      c.recover(vfs, other);
      // Adds a third change to the two held back. One successful commit must write all three,
      // which the reopened store confirms: "before" is gone, "during" and "after" are there.
      store->SetInt("after", 3);
      EXPECT_EQ(store->Commit(), "");
      EXPECT_EQ(store->PendingChanges(), 0u);
    }
    const auto reopened = SqlitePreferenceStore::Open(File());
    EXPECT_EQ(Contents(*reopened), (Snapshot{{"during", 2}, {"after", 3}}));
    EXPECT_THAT(reopened->Problems(), IsEmpty());
  }
}

// Clearing every key is one transaction: it lands whole or not at all.
TEST_F(SqlitePreferenceStoreTest, DeleteAllLandsWholeOrNotAtAll) {
  {
    // No Commit here: the 200 rows are saved when the store is destroyed at the end of the block.
    const auto store = SqlitePreferenceStore::Open(File());
    for (int i = 0; i < 200; ++i) store->SetInt("key" + std::to_string(i), i);
  }
  {
    FaultyDiskVfs vfs;
    const auto store = SqlitePreferenceStore::Open(File());
    store->DeleteAll();
    // DeleteAll has only been recorded so far, so the full disk is met by the commit itself.
    vfs.FillDisk(true);
    EXPECT_NE(store->Commit(), "");
    // A clearing that stopped halfway would leave a count between 0 and 200.
    EXPECT_EQ(RawConnection(File()).CountRows("1"), 200);
    vfs.FillDisk(false);
    EXPECT_EQ(store->Commit(), "");
    EXPECT_EQ(RawConnection(File()).CountRows("1"), 0);
  }
}

// The store falls back to memory: setters and getters work, but IsPersistent is false and the file
// keeps its bytes.
TEST_F(SqlitePreferenceStoreTest, FileThatIsNotADatabaseIsReportedAndLeftUntouched) {
  fs::create_directories(File().parent_path());
  std::string garbage = "these are not the bytes of a database\n";
  // A fixed pattern, the same in every run: 7, 138, 13 and so on. As 131 is odd, each 256 steps
  // pass through every byte value once, NUL included.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
  WriteBytes(File(), garbage);
  // The second run must meet the same file and give the same report, which it would not if the
  // first had replaced or repaired it.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const auto store = SqlitePreferenceStore::Open(File());
    EXPECT_THAT(store->Problems(), ElementsAre(AllOf(StartsWith(File().string() + ": "),
                                                     HasSubstr("not an SQLite database"))));
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("coins", 5);
    EXPECT_EQ(store->GetInt("coins"), 5);
  }
  EXPECT_EQ(ReadBytes(File()), garbage);
  // One entry in the folder means that no journal, backup or replacement file was left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), fs::directory_iterator()),
            1);
}

// `kind` and `value` are SQL literals pasted into the INSERT as they stand, so their own quotes
// decide the storage type: '12' is text, 12 an integer, x'00ff' a blob. `fault` is a fragment of
// the report expected for the row.
struct MalformedRow {
  const char* key;  // nullptr for a NULL key
  const char* kind;
  const char* value;
  const char* fault;
};

TEST_F(SqlitePreferenceStoreTest, MalformedRowsAreSkippedAndLeftInTheFile) {
  // The two range cases lie beyond their types: 4294967296 is 2^32, while an int ends at
  // 2147483647, and 1e300 exceeds the largest float, about 3.4e38.
  const std::vector<MalformedRow> malformed = {
      {"unknown kind", "9", "1", "unknown kind 9"},
      {"kind as text", "'int'", "1", "kind is TEXT"},
      {"int as text", "1", "'12'", "value is TEXT, expected an integer"},
      {"int wider than 32 bits", "1", "4294967296", "does not fit in 32 bits"},
      {"int missing", "1", "NULL", "value is NULL, expected an integer"},
      {"float as text", "2", "'1.5'", "value is TEXT, expected a number"},
      {"float too large", "2", "1e300", "out of range for a float"},
      {"string as blob", "3", "x'00ff'", "value is BLOB, expected text"},
      {nullptr, "1", "5", "a row has a NULL key instead of text"},
  };
  fs::create_directories(File().parent_path());
  {
    // A looser table than the store creates, as an older or hand-made file might have.
    RawConnection raw(File());
    // SQLite allows NULL in a TEXT primary key unless NOT NULL is declared, and a column without a
    // type keeps values as inserted. Both are needed for the malformed rows to get in unchanged.
    raw.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
    // 'whole float' holds the integer 3 under the float kind. That is not a fault: it must be read
    // as 3.0f.
    raw.Execute(
        "INSERT INTO prefs VALUES ('good int', 1, 42), ('good float', 2, 1.5), "
        "('good string', 3, 'ok'), ('whole float', 2, 3)");
    for (const MalformedRow& row : malformed) {
      const std::string key = row.key ? "'" + std::string(row.key) + "'" : "NULL";
      raw.Execute("INSERT INTO prefs VALUES (" + key + ", " + row.kind + ", " + row.value + ")");
    }
  }
  const auto store = SqlitePreferenceStore::Open(File());
  // Bad rows do not make the store fall back to memory; the good ones load and changes can still
  // be saved.
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(Contents(*store), (Snapshot{{"good int", 42},
                                        {"good float", 1.5f},
                                        {"good string", std::string("ok")},
                                        {"whole float", 3.0f}}));
  // One report for each malformed row and none for the good ones.
  ASSERT_EQ(store->Problems().size(), malformed.size());
  for (const MalformedRow& row : malformed) {
    SCOPED_TRACE(row.fault);
    // A row with a NULL key has no name to quote, so its report goes straight from the path to the
    // fault.
    const std::string named = row.key ? "key \"" + std::string(row.key) + "\": " : "";
    EXPECT_THAT(store->Problems(),
                Contains(AllOf(StartsWith(File().string() + ": " + named), HasSubstr(row.fault),
                               HasSubstr("left in the file"))));
  }
  // Set and cleared before the same commit, so "new" must never appear in the file.
  store->SetInt("new", 1);
  store->DeleteAll();
  EXPECT_EQ(store->Commit(), "");
  RawConnection raw(File());
  // DeleteAll removes the rows the store could load and spares those it skipped: of 13 rows, 9
  // remain.
  EXPECT_EQ(raw.CountRows("1"), static_cast<int>(malformed.size()));
  EXPECT_EQ(raw.CountRows("key LIKE 'good%' OR key IN ('new', 'whole float')"), 0);
}

// `make` sets up the obstacle inside the given folder and returns the path to open.
struct UnusablePath {
  const char* name;
  std::function<fs::path(const fs::path& directory)> make;
  const char* fault;
};

TEST_F(SqlitePreferenceStoreTest, UnusablePathIsReportedAndTheStoreStillWorks) {
  const std::vector<UnusablePath> cases = {
      {"a directory",
       [](const fs::path& directory) {
         fs::create_directory(directory / "prefs.sqlite3");
         return directory / "prefs.sqlite3";
       },
       "is a directory"},
      {"under a regular file",
       [](const fs::path& directory) {
         WriteBytes(directory / "plain", "text");
         return directory / "plain" / "prefs.sqlite3";
       },
       "cannot create the folder"},
  };
  for (const UnusablePath& test : cases) {
    SCOPED_TRACE(test.name);
    // A folder for each case, so that one obstacle cannot affect the next.
    const TempDirectory directory;
    const fs::path path = test.make(directory.path());
    const auto store = SqlitePreferenceStore::Open(path);
    EXPECT_THAT(store->Problems(),
                ElementsAre(AllOf(StartsWith(path.string() + ": "), HasSubstr(test.fault))));
    EXPECT_FALSE(store->IsPersistent());
    store->SetString("name", "Rook");
    EXPECT_EQ(store->GetString("name"), "Rook");
  }
}

// Runs `check` in a child process that, when this one is the superuser (as on CI), first becomes
// the unprivileged user "nobody", so that file permissions bind it as they bind a player. The
// child's failed expectations fail the test.
void AsUnprivilegedUser(const std::function<void()>& check) {
  // Giving up superuser rights cannot be undone, so it happens in the child and the test process
  // keeps its own. Expectations that fail in the child are not recorded in the parent; they travel
  // back as exit status 1, which this assertion rejects.
  EXPECT_EXIT(
      {
        if (geteuid() == 0) {
          const passwd* nobody = getpwnam("nobody");
          // The order is required: groups first, then the group id, then the user id. After setuid
          // the process would no longer be permitted to change its groups.
          if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
            std::fprintf(stderr, "cannot become the user nobody\n");
            std::_Exit(2);
          }
        }
        check();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The user who runs the checks can then create files in `folder`.
void HandFolderToUnprivilegedUser(const fs::path& folder) {
  // Without superuser rights the checks run as the current user, who already owns the folder.
  if (geteuid() != 0) return;
  const passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
}

TEST_F(SqlitePreferenceStoreTest, ReadOnlyFileIsReadAndLeftUnchanged) {
  // The temporary store saves and closes the file here, before its permissions change.
  SqlitePreferenceStore::Open(File())->SetInt("coins", 7);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The child can write to the folder, so the file's own permissions are the only thing that stops
  // it from saving.
  HandFolderToUnprivilegedUser(File().parent_path());
  const std::string before = ReadBytes(File());
  AsUnprivilegedUser([&] {
    const auto store = SqlitePreferenceStore::Open(File());
    EXPECT_EQ(store->GetInt("coins"), 7);
    EXPECT_THAT(store->Problems(), ElementsAre(HasSubstr("read-only")));
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("coins", 8);
    // The new value is visible in memory while the file still holds 7.
    EXPECT_EQ(store->GetInt("coins"), 8);
    EXPECT_THAT(store->Commit(), HasSubstr("1 change(s) not saved (\"coins\")"));
  });
  EXPECT_EQ(ReadBytes(File()), before);
}

// A WAL file needs files beside it that a folder without write permission cannot take: the store
// reads it immutable, so the progress in it shows, and says that changes cannot be saved.
TEST_F(SqlitePreferenceStoreTest, FileInAFolderThatCannotBeWrittenIsReadAsItIs) {
  {
    const auto store = SqlitePreferenceStore::Open(File());
    store->SetInt("coins", 7);
    store->SetString("name", "Rook");
  }
  const fs::path folder = File().parent_path();
  const std::string before = ReadBytes(File());
  // Read and execute let the child list the folder and open the file, but without write permission
  // nothing can be created in it. The owner loses write permission too, so the restriction also
  // holds when the tests run as an ordinary user.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  AsUnprivilegedUser([&] {
    const auto store = SqlitePreferenceStore::Open(File());
    EXPECT_EQ(Contents(*store), (Snapshot{{"coins", 7}, {"name", std::string("Rook")}}));
    EXPECT_THAT(store->Problems(), ElementsAre(AllOf(HasSubstr("cannot be written"), HasSubstr("read-only"))));
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("coins", 8);
    EXPECT_THAT(store->Commit(), AllOf(HasSubstr("1 change(s) not saved"), HasSubstr("kept in memory")));
  });
  // Gives the owner write permission back; otherwise an ordinary user could not delete the file
  // when the temporary folder is removed.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(ReadBytes(File()), before);
  // Only the database is there: neither the first store nor the reading one left files beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// nullopt stands for a variable that is not set, which differs from one set to an empty string.
struct PathCase {
  const char* name;
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  fs::path expected;
};

// The environment belongs to the whole process. Both variables are saved when the fixture is
// built, before the test body runs, and put back in the destructor, so other tests see them
// unchanged.
class DefaultPreferencePathTest : public ::testing::Test {
 protected:
  ~DefaultPreferencePathTest() override {
    Restore("XDG_DATA_HOME", savedDataHome_);
    Restore("HOME", savedHome_);
  }

  // Copies the text, because the pointer from getenv may stop being valid once the variable is
  // changed.
  static std::optional<std::string> Read(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  // Also used by the test to set up each case; an empty optional removes the variable instead of
  // setting it to "".
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::optional<std::string> savedDataHome_ = Read("XDG_DATA_HOME");
  std::optional<std::string> savedHome_ = Read("HOME");
};

// The data home counts only when it is an absolute path: unset, empty and relative values all lead
// to .local/share under the home folder. With neither variable the path is relative to the working
// directory.
TEST_F(DefaultPreferencePathTest, FollowsTheDataHomeThenTheHomeFolder) {
  const std::vector<PathCase> cases = {
      {"data home set", "/data", "/home/rook", "/data/prowler/prefs.sqlite3"},
      {"data home unset", std::nullopt, "/home/rook",
       "/home/rook/.local/share/prowler/prefs.sqlite3"},
      {"data home empty", "", "/home/rook", "/home/rook/.local/share/prowler/prefs.sqlite3"},
      {"data home relative", "data", "/home/rook", "/home/rook/.local/share/prowler/prefs.sqlite3"},
      {"neither", std::nullopt, std::nullopt, "prowler/prefs.sqlite3"},
  };
  for (const PathCase& test : cases) {
    SCOPED_TRACE(test.name);
    Restore("XDG_DATA_HOME", test.dataHome);
    Restore("HOME", test.home);
    EXPECT_EQ(DefaultPreferencePath(), test.expected);
  }
}

}  // namespace
}  // namespace platform
