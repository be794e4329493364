#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "vehicles/CarEnums.h"

namespace Prowler {

// An item's ownership status under its stored key: read when the key exists, otherwise the
// configured status is written, so the key exists from the first load on. An empty key does nothing.
inline void LoadStoredStatus(const std::string& key, PropStatus& status) {
  if (key.empty()) return;
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  if (prefs.HasKey(key))
    status = static_cast<PropStatus>(prefs.GetInt(key, static_cast<int>(status)));
  else
    prefs.SetInt(key, static_cast<int>(status));
}

inline void SaveStoredStatus(const std::string& key, PropStatus status) {
  if (!key.empty()) platform::Engine::Instance().prefs().SetInt(key, static_cast<int>(status));
}

}  // namespace Prowler
