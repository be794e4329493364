/*
 * Loads the asset catalogue and applies its entries to assets as AssetLibrary::Get creates them.
 * Since Get returns an existing asset unchanged, a catalogue has to be loaded before the assets it
 * describes are first requested.
 */
#include "platform/core/Asset.h"

#include <fmt/format.h>
#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

bool AssetLibrary::LoadCatalog(const std::string& path, std::vector<std::string>& faults) {
  std::ifstream in(path);
  std::string file = std::filesystem::path(path).filename().string();
  if (!in) {
    faults.push_back(fmt::format("{}: cannot be read", file));
    return false;
  }
  // With exceptions turned off, malformed text yields a discarded value, which the next test
  // reports as a fault.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, /*ignore_comments=*/true);
  if (doc.is_discarded() || !doc.is_object()) {
    faults.push_back(fmt::format("{}: not a JSON object", file));
    return false;
  }
  for (const auto& [kind, entries] : doc.items())
    if (!entries.is_object()) {
      faults.push_back(fmt::format("{}: {}: expected an object of assets by name", file, kind));
      return false;
    }
  // Reached only when every check has passed, so a faulty file leaves the previous catalogue in
  // place.
  catalog_ = std::move(doc);
  catalogPath_ = file;
  return true;
}

void AssetLibrary::ApplyCatalog(Asset& asset, std::string_view kind) {
  auto k = catalog_.find(std::string(kind));
  if (k == catalog_.end()) return;
  auto entry = k->find(asset.name());
  if (entry == k->end()) return;
  // A bad entry is logged, and the asset still goes into use.
  if (std::string err = asset.Configure(*entry); !err.empty())
    Debug::LogError(fmt::format("{}: {}/{}: {}", catalogPath_, kind, asset.name(), err));
}

namespace detail {
AssetLibrary* RunningAssets() {
  Engine* engine = Engine::TryInstance();
  return engine ? &engine->assets() : nullptr;
}
}  // namespace detail

}  // namespace platform
