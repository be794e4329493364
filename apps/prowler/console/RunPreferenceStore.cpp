/*
 * Copies the session store's entries into the run's own store at construction, then forwards later
 * changes to the session's store through the Persist overrides. The session's store is held by
 * reference and must outlive this object.
 */
#include "console/RunPreferenceStore.h"

#include <type_traits>

namespace prowler::console {

RunPreferenceStore::RunPreferenceStore(platform::PreferenceStore& sessionStore) : sessionStore_(sessionStore) {
  for (std::string& key : sessionStore_.Keys())
    if (auto value = sessionStore_.Get(key)) Load(std::move(key), std::move(*value));
}

void RunPreferenceStore::PersistSet(const std::string& key, const platform::PrefValue& value) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // Picks the setter by the stored type. The last branch takes whatever is neither int nor
        // float, so a new alternative in PrefValue needs a branch of its own.
        if constexpr (std::is_same_v<V, int>) sessionStore_.SetInt(key, v);
        else if constexpr (std::is_same_v<V, float>) sessionStore_.SetFloat(key, v);
        else sessionStore_.SetString(key, v);
      },
      value);
}

void RunPreferenceStore::PersistDelete(const std::string& key) { sessionStore_.DeleteKey(key); }

// Deletes the listed keys one by one, leaving other keys in the session's store alone.
void RunPreferenceStore::PersistDeleteAll(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) sessionStore_.DeleteKey(key);
}

}  // namespace prowler::console
