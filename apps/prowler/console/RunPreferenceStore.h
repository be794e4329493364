#pragma once

#include "platform/store/PreferenceStore.h"

namespace prowler::console {

// The preference store one application run sees: it starts with every key of the session's store
// and writes each change through to it, so the stored values outlive the run (and its engine)
// while `restart` starts the next run from them.
class RunPreferenceStore final : public platform::PreferenceStore {
 public:
  explicit RunPreferenceStore(platform::PreferenceStore& sessionStore);

  // Commits the session's store.
  std::string Commit() override { return sessionStore_.Commit(); }

 private:
  void PersistSet(const std::string& key, const platform::PrefValue& value) override;
  void PersistDelete(const std::string& key) override;
  void PersistDeleteAll(const std::vector<std::string>& keys) override;

  platform::PreferenceStore& sessionStore_;
};

}  // namespace prowler::console
