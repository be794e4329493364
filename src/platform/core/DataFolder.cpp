/*
 * Builds the path of a named file and refuses names that would lead outside the folder, first by
 * the name's characters and then by comparing resolved paths. The result is an error message, or
 * an empty string on success.
 */
#include "platform/core/DataFolder.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

namespace platform {

namespace {
bool IsPlainName(std::string_view name) {
  // The explicit length 3 keeps the null character in the set; without it the text would end after
  // the backslash.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// True when `inner` is `outer` or lies below it; both canonical.
bool Contains(const std::filesystem::path& outer, const std::filesystem::path& inner) {
  // Compares whole path elements, so "/data/levels" does not contain "/data/levels2".
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}
}  // namespace

std::string FileInFolder(const std::filesystem::path& folder, std::string_view name, std::string_view suffix,
                         std::filesystem::path& file) {
  if (!IsPlainName(name))
    return fmt::format("\"{}\" is not a plain name: names cannot hold folders or \"..\"", name);
  std::filesystem::path candidate = folder / (std::string(name) + std::string(suffix));
  std::error_code error;
  // The weak form also resolves paths whose last part does not exist yet.
  const std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, error);
  const std::filesystem::path realFile = error ? candidate : std::filesystem::weakly_canonical(candidate, error);
  if (!error && !Contains(realFolder, realFile))
    return fmt::format("{} leads out of {} (a symbolic link)", candidate.string(), folder.string());
  // Written only on success, and with the path as built, not the resolved one.
  file = std::move(candidate);
  return {};
}

}  // namespace platform
