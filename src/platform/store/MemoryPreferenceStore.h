#pragma once

#include "platform/store/PreferenceStore.h"

namespace platform {

// A store that keeps its values only in memory: scripts, tests, and a fresh start each run.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;

 private:
  void PersistSet(const std::string& key, const PrefValue& value) override;
  void PersistDelete(const std::string& key) override;
  void PersistDeleteAll(const std::vector<std::string>& keys) override;
};

}  // namespace platform
