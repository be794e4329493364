#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

namespace fs = std::filesystem;

// The store links come from the application's description: the rate button of the menu opens
// the store page of the identifier written there, and of another identifier when it changes.
class StoreLinksTest : public ::testing::Test {
 protected:
  ~StoreLinksTest() override {
    std::error_code ignored;
    fs::remove_all(copy, ignored);
  }

  // The project's data folder, copied, with its application description replaced by `appJson`.
  fs::path DataWith(const std::string& appJson) {
    fs::create_directories(copy);
    fs::copy(PROWLER_DATA_DIR, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(copy / "app.json") << appJson;
    return copy;
  }

  static std::string TapRateUs(const fs::path& dataDir) {
    prowler::test::ScriptDriver driver{{.folder = "state", .scriptName = "links.scenario", .dataDir = dataDir}};
    return driver.Run("load CarSelection\njournal clear\nclick Canvas/MainMenu/RateUsBtn\nprint journal links\n"
                      "print static GameConstants.MOREAPPS\nprint static GameConstants.PrivacyPolicy\n");
  }

  const fs::path copy = fs::temp_directory_path() / ("prowler-links-" + std::to_string(::getpid()));
};

TEST_F(StoreLinksTest, TheRateLinkCarriesTheIdentifierOfTheApplicationsDescription) {
  EXPECT_EQ(TapRateUs(PROWLER_DATA_DIR),
            "open https://play.google.com/store/apps/details?id=com.kestrelgames.prowler\n"
            "https://play.google.com/store/apps/developer?id=Prowler+Games\n"
            "https://prowler-games.github.io/privacy-policy.html\n");
  const fs::path changed = DataWith(R"({"version": "2.0", "identifier": "com.example.other",
    "storeDetailsPrefix": "https://store.example/app/", "developerPage": "https://store.example/maker",
    "privacyPolicy": "https://example.com/privacy"})");
  EXPECT_EQ(TapRateUs(changed),
            "open https://store.example/app/com.example.other\n"
            "https://store.example/maker\n"
            "https://example.com/privacy\n");
}

}  // namespace
}  // namespace Prowler::test
