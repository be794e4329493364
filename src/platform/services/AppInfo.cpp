/*
 * Reads the application's details from a JSON file, checking each field in turn and handing the
 * caller a complete set or an error.
 */
#include "platform/services/AppInfo.h"

#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {

std::string LoadAppInfo(const std::filesystem::path& file, AppInfo& info) {
  std::ifstream in(file);
  if (!in) return fmt::format("{}: cannot be read", file.string());
  // With exceptions turned off, a syntax error yields a discarded document instead of a throw, and
  // the next check turns that into a message.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false, /*ignore_comments=*/true);
  if (document.is_discarded()) return fmt::format("{}: not valid JSON", file.string());
  AppInfo read;
  for (auto [key, field] : {std::pair{"version", &read.version}, std::pair{"identifier", &read.identifier},
                            std::pair{"storeDetailsPrefix", &read.storeDetailsPrefix},
                            std::pair{"developerPage", &read.developerPage},
                            std::pair{"privacyPolicy", &read.privacyPolicy}}) {
    // A top-level array or number counts as lacking the key, so it is reported as a bad "version",
    // the first key looked up.
    const auto found = document.is_object() ? document.find(key) : document.end();
    if (found == document.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
      return fmt::format("{}: \"{}\" must be a non-empty string", file.string(), key);
    *field = found->get<std::string>();
  }
  info = std::move(read);
  return {};
}

}  // namespace platform
