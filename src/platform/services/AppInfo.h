#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What the application says about itself, and the store and web pages it links to.
struct AppInfo {
  std::string version;
  std::string identifier;
  std::string storeDetailsPrefix;  // the store's page of an application is this plus its identifier
  std::string developerPage;       // the maker's page on the store
  std::string privacyPolicy;       // the maker's privacy-policy page
};

// Reads `{"version", "identifier", "storeDetailsPrefix", "developerPage", "privacyPolicy"}`, each
// a non-empty string, into `info`. Returns an error message naming the file, or "" when all were
// read; on an error `info` is left as it was.
[[nodiscard]] std::string LoadAppInfo(const std::filesystem::path& file, AppInfo& info);

}  // namespace platform
