/*
 * Checks the reader that turns a text of timed input events into lists of actions, looked up by
 * frame number. Each test writes its text to a temporary file and reads it back, then looks at the
 * words of each action or at the error message, which stays empty on success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window/EventScript.h"

namespace prowler::window {
namespace {

struct EventScriptFixture : ::testing::Test {
  // The process id keeps test processes running side by side off each other's file. Within one
  // process each Read() overwrites the last text.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("prowler-events-" + std::to_string(::getpid()) + ".events");

  ~EventScriptFixture() override { std::filesystem::remove(file); }

  EventScript Read(const std::string& text, std::string& error) {
    // The unnamed stream closes at the end of this statement, so the whole text is in the file
    // before it is read.
    std::ofstream(file) << text;
    return EventScript::Read(file, error);
  }
};

TEST_F(EventScriptFixture, ActionsAreKeptByFrameWithNamesAndTextsToTheEndOfTheLine) {
  std::string error;
  const EventScript script = Read(
      "# a drive\n"
      "1 key down Left Shift   # sprint\n"
      "1 mouse down 10 20\n"
      "5 text hello  world\n"
      "5 pad axis lefty -0.5\n"
      "9 focus lost\n",
      error);
  ASSERT_EQ(error, "");
  const auto* first = script.ActionsAt(1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->size(), 2u);
  // A key name may hold spaces and stays one word; the comment and the blanks before it are
  // dropped.
  EXPECT_EQ((*first)[0].words, (std::vector<std::string>{"key", "down", "Left Shift"}));
  EXPECT_EQ((*first)[0].place, file.string() + ":2");
  EXPECT_EQ((*first)[1].words, (std::vector<std::string>{"mouse", "down", "10", "20"}));
  const auto* fifth = script.ActionsAt(5);
  ASSERT_NE(fifth, nullptr);
  // Text is kept as one word too, but its double space comes back single.
  EXPECT_EQ((*fifth)[0].words, (std::vector<std::string>{"text", "hello world"}));
  EXPECT_EQ((*fifth)[1].words, (std::vector<std::string>{"pad", "axis", "lefty", "-0.5"}));
  // A frame without actions gives null, not an empty list.
  EXPECT_EQ(script.ActionsAt(2), nullptr);
  EXPECT_NE(script.ActionsAt(9), nullptr);
}

TEST_F(EventScriptFixture, ABadLineIsNamedWithItsFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  // A good first line does not hide a bad second one, and a mouse press without its y gets the
  // same message as an unknown action.
  const Case cases[] = {
      {"1 key down W\nsoon key up W\n", ":2: the frame \"soon\" is not a number from 1"},
      {"0 key down W\n", ":1: the frame \"0\" is not a number from 1"},
      {"3 mouse down 10\n", ":1: expected FRAME key|text|mouse|pad|focus|minimise|restore|screenshot ..."},
      {"3 jump\n", ":1: expected FRAME key|text|mouse|pad|focus|minimise|restore|screenshot ..."},
  };
  for (const Case& c : cases) {
    std::string error;
    (void)Read(c.text, error);
    EXPECT_EQ(error, file.string() + c.message) << c.text;
  }
  std::string error;
  (void)EventScript::Read("/nonexistent/drive.events", error);
  EXPECT_EQ(error, "/nonexistent/drive.events: cannot read the file");
}

}  // namespace
}  // namespace prowler::window
