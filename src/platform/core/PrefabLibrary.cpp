/*
 * Maps template names to files in one folder and remembers the outcome of each first lookup, found
 * or not. Find answers later requests from that cache, Absence repeats just the name check to
 * explain an empty result, and Names reads the folder afresh without using the cache.
 */
#include "platform/core/PrefabLibrary.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

#include "platform/core/DataFolder.h"

namespace platform {

namespace {
constexpr std::string_view kPrefabSuffix = ".prefab.json";
}

std::filesystem::path PrefabLibrary::PathOf(std::string_view name) const {
  return folder_ / (std::string(name) + std::string(kPrefabSuffix));
}

std::shared_ptr<const SceneDocument> PrefabLibrary::Find(std::string_view name, std::vector<std::string>& faults) {
  auto it = cache_.find(name);
  if (it == cache_.end()) {
    Entry entry;
    std::filesystem::path path;
    std::error_code error;
    // An empty string from FileInFolder means the name was accepted. A refused name or missing
    // file still gets an empty entry below, so a file added later is not picked up by this
    // library.
    if (FileInFolder(folder_, name, kPrefabSuffix, path).empty() && std::filesystem::is_regular_file(path, error))
      entry.document = SceneDocument::Load(path, SceneDocument::Kind::Prefab, entry.faults);
    it = cache_.emplace(std::string(name), std::move(entry)).first;
  }
  faults.insert(faults.end(), it->second.faults.begin(), it->second.faults.end());
  return it->second.document;
}

std::string PrefabLibrary::Absence(std::string_view name) const {
  std::filesystem::path path;
  if (std::string refused = FileInFolder(folder_, name, kPrefabSuffix, path); !refused.empty())
    return fmt::format("template name {}", refused);
  return fmt::format("no template \"{}\"", name);
}

std::vector<std::string> PrefabLibrary::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened sets `error` and yields no entries, so the result is empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::string file = entry.path().filename().string();
    // "guard.prefab.json" has 17 characters; dropping the suffix's 12 leaves "guard".
    if (entry.is_regular_file(error) && file.ends_with(kPrefabSuffix))
      names.push_back(file.substr(0, file.size() - kPrefabSuffix.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
