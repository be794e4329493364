#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One stored value: a 32-bit integer, a float or a string.
using PrefValue = std::variant<int, float, std::string>;

// Keyed preferences the game reads and writes (progress, settings). Every key holds one kind of
// value; setting it with another kind replaces the old value, and reading it as another kind
// yields the caller's default. Values live in memory; a backend sees every change as it happens
// through the Persist hooks and may hold changes until Commit, which the engine calls once at the
// end of every frame: a change is durable once the commit after it has succeeded.
// Not thread-safe: one thread owns a store.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  [[nodiscard]] bool HasKey(std::string_view key) const;
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  [[nodiscard]] std::string GetString(std::string_view key,
                                      std::string_view defaultValue = {}) const;
  // The stored value of any kind, or nothing when the key is absent.
  [[nodiscard]] std::optional<PrefValue> Get(std::string_view key) const;
  // Every key, in byte order.
  [[nodiscard]] std::vector<std::string> Keys() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  // Removing a key that is not stored does nothing.
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Makes every change since the last commit durable, all in one go. Returns what went wrong, or
  // nothing when every change is saved; a change that could not be saved is kept and goes with the
  // next commit.
  virtual std::string Commit() { return {}; }

 protected:
  PreferenceStore() = default;

  // Puts a value read from the backend into memory without writing it back.
  void Load(std::string key, PrefValue value);

 private:
  void Set(std::string_view key, PrefValue value);

  // Called after memory has changed; a backend records the change before returning.
  virtual void PersistSet(const std::string& key, const PrefValue& value) = 0;
  virtual void PersistDelete(const std::string& key) = 0;
  // The keys that were stored, so a backend can remove exactly those.
  virtual void PersistDeleteAll(const std::vector<std::string>& keys) = 0;

  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace platform
