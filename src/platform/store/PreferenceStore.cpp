/*
 * Holds typed preferences in one ordered map and reports changes to the backend hooks. The setters
 * meet in Set, which updates the map first and then calls PersistSet; the deletes also change
 * memory before they report. Load is the way in for values the backend already has, and it skips
 * the hooks.
 */
#include "platform/store/PreferenceStore.h"

#include <utility>

namespace platform {

namespace {

// The value of `key` when it holds a T, else nothing.
template <typename T, typename Map>
const T* Find(const Map& values, std::string_view key) {
  const auto found = values.find(key);
  // get_if yields null when the variant holds another type, so nothing is converted: an int 5 read
  // through GetFloat gives the caller's default.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool PreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(defaultValue);
}

std::optional<PrefValue> PreferenceStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // The key is copied first because erase destroys the map node that owns it, and the hook still
  // needs the name.
  const std::string erased = found->first;
  values_.erase(found);
  PersistDelete(erased);
}

void PreferenceStore::DeleteAll() {
  // The keys must be collected before the map is cleared, or the backend would get an empty list.
  const std::vector<std::string> erased = Keys();
  values_.clear();
  PersistDeleteAll(erased);
}

void PreferenceStore::Load(std::string key, PrefValue value) {
  values_.insert_or_assign(std::move(key), std::move(value));
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    found = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    found->second = std::move(value);
  }
  // The hook runs even when the new value equals the old one.
  PersistSet(found->first, found->second);
}

}  // namespace platform
