#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneDocument.h"

namespace platform {

// The template files of a data folder, `prefabs/NAME.prefab.json`, each read and parsed once, when
// first named. Templates built from them share the parsed documents.
class PrefabLibrary {
 public:
  explicit PrefabLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  [[nodiscard]] const std::filesystem::path& folder() const noexcept { return folder_; }
  [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const;
  // The template's document; null when there is no such file or the name does not stay inside
  // the folder (no faults: Absence says which), or when it does not parse (its faults, every time
  // it is asked for).
  [[nodiscard]] std::shared_ptr<const SceneDocument> Find(std::string_view name, std::vector<std::string>& faults);
  // Why Find found nothing for `name`: `no template "NAME"`, or why the name is refused.
  [[nodiscard]] std::string Absence(std::string_view name) const;
  // The names of every template file in the folder, sorted.
  [[nodiscard]] std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::shared_ptr<const SceneDocument> document;
    std::vector<std::string> faults;
  };

  std::filesystem::path folder_;
  std::map<std::string, Entry, std::less<>> cache_;
};

}  // namespace platform
