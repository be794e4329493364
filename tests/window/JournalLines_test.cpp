/*
 * Checks that journal records are appended to a file as JSON lines, each flush writing just the
 * records added since the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Journal.h"
#include "window/JournalLines.h"

namespace prowler::window {
namespace {

// Splits the file into lines without their line ends, so the test compares exact text, key order
// included.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(JournalLines, EachRecordIsWrittenOnceAsAJsonLineInOrder) {
  const auto file = std::filesystem::temp_directory_path() / ("prowler-journal-" + std::to_string(::getpid()) + ".jsonl");
  platform::Journal journal;
  JournalLines lines;
  ASSERT_EQ(lines.Open(file), "");
  journal.Write("scenes", 0.0, "load GamePlay");
  journal.Write("ads", 0.5, "show \"Banner\" MainMenu");
  lines.Flush(journal);
  journal.Write("device", 1.25, "quit");
  lines.Flush(journal);
  // Nothing was added since the last flush, so this one must not repeat a record.
  lines.Flush(journal);
  // The file is read while lines is still open, so Flush itself has to get the text out to it.
  EXPECT_EQ(LinesOf(file), (std::vector<std::string>{
                               R"({"channel":"scenes","line":"load GamePlay","time":0.0})",
                               R"({"channel":"ads","line":"show \"Banner\" MainMenu","time":0.5})",
                               R"({"channel":"device","line":"quit","time":1.25})",
                           }));
  std::filesystem::remove(file);
}

TEST(JournalLines, AFileThatCannotBeWrittenIsNamed) {
  JournalLines lines;
  // Open reports failure through its returned message; an empty one means success.
  EXPECT_EQ(lines.Open("/proc/prowler/journal.jsonl"), "/proc/prowler/journal.jsonl: cannot write the journal");
  platform::Journal journal;
  journal.Write("scenes", 0.0, "load GamePlay");
  lines.Flush(journal);  // nothing to write to, nothing breaks
}

}  // namespace
}  // namespace prowler::window
