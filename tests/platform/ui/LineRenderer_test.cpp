/*
 * Exercises a line's point list: resizing keeps the leading points and fills new ones with zero, a
 * negative count empties it, and a count over the limit or an index outside the list leaves it as
 * it was and adds a line to the engine log. Each test builds its own engine.
 */
#include "platform/ui/LineRenderer.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace platform {
namespace {

TEST(LineRenderer, PositionCountResizesKeepingTheFirstPoints) {
  Engine engine;
  auto& line = engine.CreateObject("Path").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(0, {1.0f, 2.0f, 3.0f});
  line.SetPosition(1, {4.0f, 5.0f, 6.0f});
  line.SetPositionCount(3);
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(1), glm::vec3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(line.GetPosition(2), glm::vec3(0.0f));
  line.SetPositionCount(1);
  EXPECT_EQ(line.positions, (std::vector<glm::vec3>{{1.0f, 2.0f, 3.0f}}));
  line.SetPositionCount(-4);
  EXPECT_EQ(line.positionCount(), 0);
}

// A count beyond what a line holds is refused instead of allocating gigabytes.
TEST(LineRenderer, ACountBeyondTheLimitIsReportedAndChangesNothing) {
  Engine engine;
  auto& line = engine.CreateObject("Path").AddComponent<LineRenderer>();
  // The limit itself is accepted without a log line, so the later, larger count accounts for the
  // single entry expected.
  line.SetPositionCount(LineRenderer::kMaxPositions);
  EXPECT_EQ(line.positionCount(), LineRenderer::kMaxPositions);
  line.SetPositionCount(2147483647);
  EXPECT_EQ(line.positionCount(), LineRenderer::kMaxPositions);
  ASSERT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_NE(engine.log().Lines()[0].find("Path: LineRenderer.SetPositionCount 2147483647 is more than the 65536"),
            std::string::npos);
}

TEST(LineRenderer, AnIndexOutsideTheLineIsReportedAndChangesNothing) {
  Engine engine;
  auto& line = engine.CreateObject("Path").AddComponent<LineRenderer>();
  line.SetPositionCount(1);
  line.SetPosition(1, {9.0f, 9.0f, 9.0f});
  line.SetPosition(-1, {9.0f, 9.0f, 9.0f});
  EXPECT_EQ(line.GetPosition(5), glm::vec3(0.0f));
  EXPECT_EQ(line.positions, (std::vector<glm::vec3>{glm::vec3(0.0f)}));
  // Two writes and one read out of range give three lines; a line of one point has the valid range
  // 0..0.
  ASSERT_EQ(engine.log().Lines().size(), 3u);
  EXPECT_NE(engine.log().Lines()[0].find("Path: LineRenderer.SetPosition index 1 outside 0..0"),
            std::string::npos);
}

}  // namespace
}  // namespace platform
