/*
 * Holds the README to the shipped data: one test compares its example scene with the demo file,
 * the other plays its example scenario through the script runner. Both cut their block out of the
 * text by its heading. A missing heading or fence yields an empty string, which each test rejects
 * before going on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "console/ScriptRunner.h"

// The README's examples are the shipped demo scene and a scenario that plays it, as written.
namespace prowler::console::test {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first fenced block after the heading: what follows its opening fence up to the closing one.
std::string BlockAfter(const std::string& text, const std::string& heading) {
  std::size_t at = text.find(heading);
  if (at == std::string::npos) return {};
  std::size_t open = text.find("```", at);
  // Without an opening fence the search gives npos and the addition wraps start to 0; the check
  // below still returns an empty string.
  std::size_t start = text.find('\n', open) + 1;
  std::size_t close = text.find("\n```", start);
  if (open == std::string::npos || close == std::string::npos) return {};
  return text.substr(start, close + 1 - start);
}

TEST(Readme, ItsExampleSceneIsTheShippedDemoScene) {
  std::string block = BlockAfter(ReadFile(PROWLER_README), "## Writing a scene");
  ASSERT_FALSE(block.empty());
  // The last argument lets the parser skip comments. Comparing parsed values ignores whitespace
  // and key order.
  auto parse = [](const std::string& json) { return nlohmann::json::parse(json, nullptr, true, true); };
  EXPECT_EQ(parse(block), parse(ReadFile(std::filesystem::path(PROWLER_DATA_DIR) / "scenes" / "Demo.scene.json")));
}

TEST(Readme, ItsExampleScenarioPlaysTheDemoWithEveryCheckHolding) {
  std::string block = BlockAfter(ReadFile(PROWLER_README), "## Writing a scenario");
  ASSERT_FALSE(block.empty());
  int expects = 0;
  std::istringstream lines(block);
  for (std::string line; std::getline(lines, line);) expects += line.starts_with("expect ") ? 1 : 0;
  SessionOptions options;
  options.dataDir = PROWLER_DATA_DIR;
  std::ostringstream out;
  Tally tally = RunScriptText(block, "README.md", std::filesystem::current_path(), options, out);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(tally.failed, 0);
  EXPECT_EQ(tally.passed, expects);
  // With no expect lines both counts would be 0 and agree, so such a block has to fail here.
  EXPECT_GT(expects, 0);
}

}  // namespace
}  // namespace prowler::console::test
