/*
 * Feeds single lines to the tokenizer and compares the words or the error it returns. One table
 * holds lines that split and must leave the error empty; the other holds faulty lines, which must
 * give their exact message and no words. Each row runs as its own test.
 */
#include "console/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prowler::console {
namespace {

struct TokenizeCase {
  std::string line;
  std::vector<std::string> words;
};

class TokenizeWords : public ::testing::TestWithParam<TokenizeCase> {};

TEST_P(TokenizeWords, SplitsAsTheLanguageSays) {
  TokenizedLine result = Tokenize(GetParam().line);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.words, GetParam().words);
}

// A # that opens the line makes it a comment, but within a word or quotes it is plain text. Quoted
// parts join their neighbours, so ab"c d"e is the single word abc de, and "" is an empty word.
// Outside quotes a backslash stands for itself.
INSTANTIATE_TEST_SUITE_P(
    Lines, TokenizeWords,
    ::testing::Values(
        TokenizeCase{"", {}}, TokenizeCase{"   \t ", {}}, TokenizeCase{"step", {"step"}},
        TokenizeCase{"  set  A/B\tLabel.text   x  ", {"set", "A/B", "Label.text", "x"}},
        TokenizeCase{"# a comment", {}}, TokenizeCase{"   #indented comment", {}},
        TokenizeCase{"#nospace", {}}, TokenizeCase{"print a#b", {"print", "a#b"}},
        TokenizeCase{R"(set P Label.text "Game Over")", {"set", "P", "Label.text", "Game Over"}},
        TokenizeCase{R"(x "")", {"x", ""}}, TokenizeCase{R"(x "" y)", {"x", "", "y"}},
        TokenizeCase{R"(x "say \"hi\"")", {"x", "say \"hi\""}},
        TokenizeCase{R"(x "back\\slash")", {"x", "back\\slash"}},
        TokenizeCase{R"(x ab"c d"e)", {"x", "abc de"}},
        TokenizeCase{R"(x a\b)", {"x", "a\\b"}},
        TokenizeCase{"expect text P = \"#5\"", {"expect", "text", "P", "=", "#5"}},
        TokenizeCase{"step 2\r", {"step", "2"}}));

struct TokenizeFault {
  std::string line;
  std::string error;
};

class TokenizeFaults : public ::testing::TestWithParam<TokenizeFault> {};

TEST_P(TokenizeFaults, SayWhatIsWrongAndGiveNoWords) {
  TokenizedLine result = Tokenize(GetParam().line);
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_TRUE(result.words.empty());
}

// Columns count from 1, and an unclosed quote is reported where it opens. In the second row the
// last quote is escaped, so it closes nothing. The third holds a backslash and an n, not a
// newline, and the backslash is its fifth character.
INSTANTIATE_TEST_SUITE_P(
    Lines, TokenizeFaults,
    ::testing::Values(TokenizeFault{R"(print "open)", "column 7: the quote is not closed"},
                      TokenizeFault{R"(x "ends with \")", "column 3: the quote is not closed"},
                      TokenizeFault{R"(x "a\nb")", R"(column 5: only \" and \\ may follow a backslash in quotes)"}));

}  // namespace
}  // namespace prowler::console
