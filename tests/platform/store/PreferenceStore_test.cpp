/*
 * Runs one set of behaviour checks through the PreferenceStore interface against a store in memory
 * and a store in an SQLite file. Each Backend supplies a factory, which the fixture calls with its
 * own fresh folder, so a test begins with an empty store. Tests write through the setters and
 * compare the typed reads with Get, HasKey and Keys. The defaults they pass are values no test
 * stores, so a fallback cannot be mistaken for stored data.
 */
#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace platform {
namespace {

using storetest::TempDirectory;

struct Backend {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const TempDirectory&)> open;
};

// Picks the setter from the alternative that `value` holds. The last branch assumes a string:
// std::get would throw if PrefValue gained a fourth kind.
void Set(PreferenceStore& store, std::string_view key, const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    store.SetInt(key, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    store.SetFloat(key, *real);
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

// The same behaviour is expected from every backend.
class PreferenceStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  // Declared before store_, so it is destroyed after it: the store is gone before its folder is
  // removed.
  TempDirectory directory_;
  std::unique_ptr<PreferenceStore> store_ = GetParam().open(directory_);
};

constexpr int kIntDefault = -99;
constexpr float kFloatDefault = -9.5f;
const std::string kStringDefault = "default";

// Kinds are not converted into one another. After the string "12" is stored, GetInt gives -99 and
// not 12; after the int 0, GetFloat gives -9.5 and not 0.
TEST_P(PreferenceStoreTest, ReadingAsAnotherKindYieldsTheDefault) {
  // One key throughout, so each value also replaces one of another kind.
  const std::vector<PrefValue> stored = {0,        INT_MIN,       INT_MAX,           0.0f, 0.1f,
                                         -2.5e30f, std::string(), std::string("12"), 7};
  for (const PrefValue& value : stored) {
    SCOPED_TRACE(::testing::PrintToString(value));
    Set(*store_, "key", value);
    const auto* asInt = std::get_if<int>(&value);
    const auto* asFloat = std::get_if<float>(&value);
    const auto* asString = std::get_if<std::string>(&value);
    EXPECT_TRUE(store_->HasKey("key"));
    // The comparison includes the kind, so an int 0 that came back as 0.0f would fail.
    EXPECT_EQ(store_->Get("key"), value);
    EXPECT_EQ(store_->GetInt("key", kIntDefault), asInt ? *asInt : kIntDefault);
    EXPECT_EQ(store_->GetFloat("key", kFloatDefault), asFloat ? *asFloat : kFloatDefault);
    EXPECT_EQ(store_->GetString("key", kStringDefault), asString ? *asString : kStringDefault);
  }
  EXPECT_EQ(store_->Keys(), std::vector<std::string>{"key"});
}

TEST_P(PreferenceStoreTest, AbsentKeyYieldsTheDefault) {
  store_->SetInt("present", 1);
  EXPECT_FALSE(store_->HasKey("absent"));
  EXPECT_EQ(store_->Get("absent"), std::nullopt);
  EXPECT_EQ(store_->GetInt("absent", kIntDefault), kIntDefault);
  EXPECT_EQ(store_->GetFloat("absent", kFloatDefault), kFloatDefault);
  EXPECT_EQ(store_->GetString("absent", kStringDefault), kStringDefault);
}

TEST_P(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
  for (const char* key : {"b", "a2", "B", "a"}) store_->SetInt(key, 1);
  store_->DeleteKey("a2");
  // Deleting a key that does not exist changes nothing.
  store_->DeleteKey("never stored");
  EXPECT_FALSE(store_->HasKey("a2"));
  EXPECT_EQ(store_->GetInt("a2", kIntDefault), kIntDefault);
  // Keys come back sorted by byte value, not in the order of insertion: "B" (0x42) precedes "a"
  // (0x61).
  EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"B", "a", "b"}));
}

TEST_P(PreferenceStoreTest, DeleteAllEmptiesAStoreThatStaysUsable) {
  store_->SetInt("level", 3);
  store_->SetFloat("volume", 0.5f);
  store_->SetString("name", "Rook");
  store_->DeleteAll();
  EXPECT_TRUE(store_->Keys().empty());
  EXPECT_FALSE(store_->HasKey("level"));
  store_->SetInt("level", 4);
  EXPECT_EQ(store_->GetInt("level"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PreferenceStoreTest,
    ::testing::Values(
        Backend{"Memory",
                [](const TempDirectory&) { return std::make_unique<MemoryPreferenceStore>(); }},
        Backend{"Sqlite",
                [](const TempDirectory& directory) -> std::unique_ptr<PreferenceStore> {
                  return SqlitePreferenceStore::Open(directory.path() / "prefs.sqlite3");
                }}),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
