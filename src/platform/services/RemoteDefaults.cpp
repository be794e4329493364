#include "platform/services/RemoteDefaults.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// The value as the text a remote read converts: booleans as true/false, numbers as JSON writes
// them, strings as they are.
std::optional<std::string> ValueText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean() || value.is_number()) return value.dump();
  return std::nullopt;
}

}  // namespace

std::string LoadRemoteDefaults(const std::filesystem::path& file, RemoteConfigService& remote) {
  std::ifstream in(file);
  if (!in) return fmt::format("{}: cannot be read", file.string());
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false, /*ignore_comments=*/true);
  if (document.is_discarded()) return fmt::format("{}: not valid JSON", file.string());
  if (!document.is_object()) return fmt::format("{}: expected an object of remote values", file.string());
  RemoteValueMap defaults;
  for (const auto& [key, value] : document.items()) {
    std::optional<std::string> text = ValueText(value);
    if (!text) return fmt::format("{}: \"{}\" must be a boolean, number or string", file.string(), key);
    defaults.emplace(key, std::move(*text));
  }
  remote.SetDefaults(defaults);
  return {};
}

}  // namespace platform
