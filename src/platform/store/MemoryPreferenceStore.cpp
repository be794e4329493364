#include "platform/store/MemoryPreferenceStore.h"

namespace platform {

// Memory is the whole store, so there is nothing further to record.
void MemoryPreferenceStore::PersistSet(const std::string&, const PrefValue&) {}

void MemoryPreferenceStore::PersistDelete(const std::string&) {}

void MemoryPreferenceStore::PersistDeleteAll(const std::vector<std::string>&) {}

}  // namespace platform
