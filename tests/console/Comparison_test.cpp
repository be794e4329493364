/*
 * Tests how a value read by the console is compared with typed text, and how both are worded when
 * a check fails. The kind of the value picks the rule: numbers by tolerance, vectors and colours
 * by component, lists by line, and the rest as plain text. The first part runs a table of cases
 * through Holds; the second pins the wording of OneLine and Expectation.
 */
#include "console/Comparison.h"

#include <gtest/gtest.h>

#include <string>

namespace prowler::console {
namespace {

using platform::Value;

// One row of the table: holds says whether the check should pass, so a row with false is a
// mismatch the check must notice.
struct CompareCase {
  Value actual;
  Check check;
  std::string expected;
  bool holds;
};

class Comparisons : public ::testing::TestWithParam<CompareCase> {};

TEST_P(Comparisons, FollowTheRulesOfEachKind) {
  const CompareCase& c = GetParam();
  // A failing row prints its value and expectation in the console's own wording, which tells the
  // rows apart.
  EXPECT_EQ(Holds(c.actual, c.check, c.expected), c.holds)
      << OneLine(c.actual) << " " << Expectation(c.check, c.expected);
}

// 1.00009 is 0.00009 away from 1 and counts as equal, while 1.0002 is 0.0002 away and does not.
// Text that is no number, or a wrong count of components, is a plain mismatch instead of an error.
// An empty list equals "" but does not contain it, since there is no line to hold even an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Values, Comparisons,
    ::testing::Values(
        // Numbers within 1e-4, whatever their spelling.
        CompareCase{Value(3), Check::Equal, "3", true}, CompareCase{Value(3), Check::Equal, "3.0", true},
        CompareCase{Value(0.1f), Check::Equal, "0.1", true},
        CompareCase{Value(1.00009), Check::Equal, "1", true},
        CompareCase{Value(1.0002), Check::Equal, "1", false},
        CompareCase{Value(1.0002), Check::NotEqual, "1", true},
        CompareCase{Value(2), Check::Equal, "two", false},
        // Vectors and colours component by component.
        CompareCase{Value(glm::vec3(1, 2, 3)), Check::Equal, "1 2 3", true},
        CompareCase{Value(glm::vec3(1, 2, 3.00005f)), Check::Equal, "1.00001 2 3", true},
        CompareCase{Value(glm::vec3(1, 2, 3)), Check::Equal, "1 2 3.01", false},
        CompareCase{Value(glm::vec3(1, 2, 3)), Check::Equal, "1 2", false},
        CompareCase{Value(platform::Color(1, 0, 0, 1)), Check::Equal, "1 0 0 1", true},
        CompareCase{Value(platform::Color(1, 0, 0, 1)), Check::Equal, "1 0 0", false},
        // Everything else as text: a numeric-looking string is still text.
        CompareCase{Value("007"), Check::Equal, "7", false}, CompareCase{Value("007"), Check::Equal, "007", true},
        CompareCase{Value(true), Check::Equal, "true", true}, CompareCase{Value(true), Check::Equal, "1", false},
        CompareCase{Value(""), Check::Equal, "", true}, CompareCase{Value(), Check::Equal, "none", true},
        // Lines: some line holds the text, or none does.
        CompareCase{Value(platform::ValueList{Value("load A"), Value("load B")}), Check::Contains, "load B", true},
        CompareCase{Value(platform::ValueList{Value("load A"), Value("load B")}), Check::Contains, "C", false},
        CompareCase{Value(platform::ValueList{Value("load A"), Value("load B")}), Check::Lacks, "C", true},
        CompareCase{Value(platform::ValueList{Value("load A"), Value("load B")}), Check::Lacks, "A", false},
        CompareCase{Value(platform::ValueList{}), Check::Contains, "", false},
        CompareCase{Value(platform::ValueList{}), Check::Lacks, "x", true},
        CompareCase{Value(platform::ValueList{}), Check::Equal, "", true},
        CompareCase{Value("a\nb c"), Check::Contains, "b c", true}));

// Emptiness is shown as two quotes, so that a report does not end in a blank. Equality shows the
// bare value, and the other checks put their operator or word in front.
TEST(ComparisonReport, ShowsLinesJoinedAndNothingQuoted) {
  EXPECT_EQ(OneLine(Value(platform::ValueList{Value("a"), Value("b")})), "a | b");
  EXPECT_EQ(OneLine(Value(platform::ValueList{})), "\"\"");
  EXPECT_EQ(OneLine(Value(glm::vec3(1, 0.5f, 0))), "1 0.5 0");
  EXPECT_EQ(Expectation(Check::Equal, ""), "\"\"");
  EXPECT_EQ(Expectation(Check::NotEqual, "5"), "!= 5");
  EXPECT_EQ(Expectation(Check::Contains, "x y"), "contains x y");
  EXPECT_EQ(Expectation(Check::Lacks, "x"), "lacks x");
}

}  // namespace
}  // namespace prowler::console
