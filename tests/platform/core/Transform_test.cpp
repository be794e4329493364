/*
 * Checks how a Transform places, turns and scales objects, alone and under a parent, and how it
 * handles the object tree. Most tests start from one parent that is moved, turned and scaled, so a
 * result that ignores any of the three comes out wrong. Expected values are worked out by hand and
 * compared within a small tolerance. Tests that move objects between shown and hidden parents also
 * read the trace of lifecycle calls, where the order of calls matters as well as the final state.
 */
#include <glm/gtc/quaternion.hpp>

#include "EngineTestSupport.h"
#include "platform/core/Math.h"

namespace platform::test {
namespace {

// Serves two measures: the largest error per component in Near, and the distance of a quaternion
// dot product from 1 in SameRotation.
constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected) {
  // Each component must be within the tolerance on its own. A NaN makes the comparison false, so
  // it is reported as a failure.
  if (glm::all(glm::lessThan(glm::abs(actual - expected), glm::vec3(kTolerance)))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation, either sign of the quaternion.
::testing::AssertionResult SameRotation(glm::quat a, glm::quat b) {
  // For unit quaternions the absolute dot product is the cosine of half the angle between them. A
  // limit of 0.9999 therefore lets through a difference of about 1.6 degrees.
  if (std::abs(glm::dot(a, b)) > 1.0f - kTolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << Angle(a, b) << " degrees";
}

// Gives each test a fresh parent and child. The point (1, 0, 0) in the parent's space is the
// example to remember: scaling gives (2, 0, 0), the turn gives (0, 0, -2), and moving by (1, 2, 3)
// gives (1, 2, 1), a result several tests expect.
class TransformTest : public EngineTest {
 protected:
  // Parent at (1, 2, 3), turned 90 degrees about +Y, scaled by 2.
  TransformTest() : parent(engine.CreateObject("Parent")), child(parent.CreateChild("Child")) {
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2.0f));
  }
  // Must stay declared before child: members are initialised in declaration order, and child's
  // initialiser calls parent.
  GameObject& parent;
  GameObject& child;
};

// Angles in degrees and the world directions in which the object's own +Z, +X and +Y must then
// point.
struct EulerCase {
  glm::vec3 euler;
  glm::vec3 forward, right, up;
};

// Adds the parameter through WithParamInterface because the fixture already derives from a
// GoogleTest fixture; TestWithParam would bring in a second Test base.
class EulerAngles : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerAngles, TurnTheAxesZThenXThenY) {
  const EulerCase& c = GetParam();
  Transform& t = engine.CreateObject("T").transform();
  t.SetEulerAngles(c.euler);
  EXPECT_TRUE(Near(t.forward(), c.forward));
  EXPECT_TRUE(Near(t.right(), c.right));
  EXPECT_TRUE(Near(t.up(), c.up));
}

// Rows with one angle fix the sign of each turn, rows with two fix the order. For {0, 90, 90}, z
// takes right from (1, 0, 0) to (0, 1, 0) and y leaves it there; turning y first would end at (0,
// 0, -1).
INSTANTIATE_TEST_SUITE_P(Rotations, EulerAngles,
                         ::testing::Values(EulerCase{{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                           EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                           EulerCase{{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                                           // z first, then y: right turns up and stays there
                                           EulerCase{{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           // x first, then y: forward turns down and stays there
                                           EulerCase{{90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}}));

// Angles are brought into range by whole turns: -90 reads as 270, -20 as 340 and 390 as 30. With x
// at -90 the y and z turns share an axis, so many triples describe the same rotation; the test
// wants the one with y and z at zero.
TEST_F(TransformTest, EulerAnglesReadBackInTheRangeZeroTo360) {
  Transform& t = engine.CreateObject("T").transform();
  t.SetLocalEulerAngles({-90, 0, 0});
  EXPECT_TRUE(Near(t.localEulerAngles(), {270, 0, 0}));
  t.SetLocalEulerAngles({10, -20, 390});
  EXPECT_TRUE(Near(t.localEulerAngles(), {10, 340, 30}));
}

TEST_F(TransformTest, ChildPlacementComposesWithTheParents) {
  child.transform().SetLocalPosition({1, 0, 0});
  child.transform().SetLocalEulerAngles({0, 90, 0});
  child.transform().SetLocalScale({1, 3, 1});
  // The child's own scale and turn do not affect its own position, only the parent's do. The two
  // 90 degree turns about y add up to 180, and the scales multiply by component to (2, 6, 2).
  EXPECT_TRUE(Near(child.transform().position(), {1, 2, 1}));
  EXPECT_TRUE(Near(child.transform().forward(), {0, 0, -1}));
  EXPECT_TRUE(Near(child.transform().eulerAngles(), {0, 180, 0}));
  EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 6, 2}));
}

TEST_F(TransformTest, WorldAndLocalRoundTrips) {
  Transform& t = child.transform();
  t.SetLocalEulerAngles({30, 45, 10});
  // Sets a world position, so the local one has to be worked back through the parent. The parent's
  // TransformPoint then has to lead to the same place.
  t.SetPosition({4, -1, 7});
  EXPECT_TRUE(Near(t.position(), {4, -1, 7}));
  EXPECT_TRUE(Near(parent.transform().TransformPoint(t.localPosition()), {4, -1, 7}));
  glm::quat world = EulerToQuat({5, 80, -20});
  t.SetRotation(world);
  EXPECT_TRUE(SameRotation(t.rotation(), world));

  glm::vec3 p{0.5f, -2, 3};
  EXPECT_TRUE(Near(t.InverseTransformPoint(t.TransformPoint(p)), p));
  EXPECT_TRUE(Near(t.InverseTransformDirection(t.TransformDirection(p)), p));
  EXPECT_TRUE(Near(t.InverseTransformVector(t.TransformVector(p)), p));
  EXPECT_NEAR(glm::length(t.TransformDirection({0, 0, 1})), 1.0f, kTolerance) << "directions are not scaled";
  // The length 2 is the parent's scale; the child's own is 1. Directions are only turned, vectors
  // are turned and scaled, and points are moved as well.
  EXPECT_NEAR(glm::length(t.TransformVector({0, 0, 1})), 2.0f, kTolerance) << "vectors are";
  EXPECT_TRUE(Near(parent.transform().TransformPoint({1, 0, 0}), {1, 2, 1}));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementByDefault) {
  GameObject& mover = engine.CreateObject("Mover");
  mover.transform().SetPosition({5, 0, 0});
  mover.transform().SetEulerAngles({0, 45, 0});
  glm::quat rotation = mover.transform().rotation();
  mover.transform().SetParent(&parent.transform());
  EXPECT_EQ(mover.parent(), &parent);
  EXPECT_TRUE(Near(mover.transform().position(), {5, 0, 0}));
  EXPECT_TRUE(SameRotation(mover.transform().rotation(), rotation));
  EXPECT_TRUE(Near(mover.transform().lossyScale(), {1, 1, 1}));
  // To stay at world scale 1 under a parent scaled by 2, the local scale has to become 0.5.
  // Leaving the parent below brings it back to 1.
  EXPECT_TRUE(Near(mover.transform().localScale(), {0.5f, 0.5f, 0.5f}));
  // Only Parent is left as a root, since Mover has joined Child below it.
  EXPECT_EQ(engine.activeScene().roots().size(), 1u);

  mover.transform().SetParent(nullptr);
  EXPECT_EQ(mover.parent(), nullptr);
  EXPECT_TRUE(Near(mover.transform().position(), {5, 0, 0}));
  EXPECT_TRUE(Near(mover.transform().localScale(), {1, 1, 1}));
  EXPECT_EQ(engine.activeScene().roots().size(), 2u);
}

TEST_F(TransformTest, SetParentCanKeepTheLocalPlacementInstead) {
  GameObject& mover = engine.CreateObject("Mover");
  mover.transform().SetPosition({1, 0, 0});
  // With false the local values stay and the world placement changes.
  mover.transform().SetParent(&parent.transform(), false);
  EXPECT_TRUE(Near(mover.transform().localPosition(), {1, 0, 0}));
  EXPECT_TRUE(Near(mover.transform().position(), {1, 2, 1}));
}

// Accepting the call would make a loop in the tree, so it has to leave both links as they were.
TEST_F(TransformTest, SetParentUnderItsOwnChildIsRefused) {
  parent.transform().SetParent(&child.transform());
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, MovingUnderAHiddenParentHidesAndShowingParentShows) {
  GameObject& hidden = engine.CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject& mover = engine.CreateObject("Mover");
  AddProbe(mover, "mover");
  // Empties the trace of the lines from adding the probe, so the check below sees only what the
  // moves cause.
  trace.Take();
  mover.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(mover.activeInHierarchy());
  mover.transform().SetParent(&parent.transform());
  EXPECT_TRUE(mover.activeInHierarchy());
  EXPECT_EQ(trace.Take(), (Lines{"mover.OnDisable", "mover.OnEnable"}));
  mover.transform().SetParent(nullptr);
  EXPECT_TRUE(trace.lines.empty()) << "moving between shown places is not a disable";
}

TEST_F(TransformTest, OnEnableAfterAMoveSeesTheKeptWorldPlacement) {
  GameObject& hidden = engine.CreateObject("Hidden");
  hidden.transform().SetPosition({10, 0, 0});
  hidden.SetActive(false);
  GameObject& mover = hidden.CreateChild("Mover");
  // Starts at a value that no correct run gives, so the test also fails if OnEnable is never
  // called.
  glm::vec3 seen{-1.0f};
  AddProbe(mover, "mover", [&](std::string_view step) {
    if (step == "OnEnable") seen = mover.transform().position();
  });
  // Mover takes its world position (10, 0, 0) from Hidden. The local position must be recomputed
  // before OnEnable runs; otherwise the callback would see Mover at the new parent's (1, 2, 3).
  mover.transform().SetParent(&parent.transform());
  EXPECT_TRUE(Near(seen, {10, 0, 0}));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
  Transform& t = engine.CreateObject("T").transform();
  t.SetPosition({1, 1, 1});
  t.LookAt(glm::vec3{4, 1, 1});
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
  t.LookAt(glm::vec3{1, 1, -5});
  EXPECT_TRUE(Near(t.forward(), {0, 0, -1}));

  // The child sits at (1, 2, 3) and the target at (1, 1, 1), so it has to look down as well as
  // back. A level right axis and an upward up axis rule out a tilted or upside-down result.
  child.transform().LookAt(t);
  EXPECT_TRUE(Near(child.transform().forward(), glm::normalize(t.position() - child.transform().position())));
  EXPECT_NEAR(child.transform().right().y, 0.0f, kTolerance) << "no roll";
  EXPECT_GT(child.transform().up().y, 0.0f);
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
  Transform& t = engine.CreateObject("T").transform();
  t.SetPosition({3, 0, 0});
  // The offset from the pivot is (1, 0, 0). A turn of 90 degrees about +Y makes it (0, 0, -1),
  // which gives (2, 0, -1), and the object's own forward turns by the same amount.
  t.RotateAround({2, 0, 0}, {0, 1, 0}, 90);
  EXPECT_TRUE(Near(t.position(), {2, 0, -1}));
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
}

TEST_F(TransformTest, RotateAboutOwnOrWorldAxes) {
  Transform& self = engine.CreateObject("Self").transform();
  Transform& world = engine.CreateObject("World").transform();
  for (Transform* t : {&self, &world}) t->SetEulerAngles({90, 0, 0});
  self.Rotate({0, 90, 0}, Space::Self);
  // After the first turn forward points along world -Y, the axis used here, so it does not move
  // while up swings from +Z to +X.
  world.Rotate({0, 90, 0}, Space::World);
  EXPECT_TRUE(Near(self.forward(), {1, 0, 0})) << "about its own up, which points along world +Z";
  EXPECT_TRUE(Near(world.forward(), {0, -1, 0}));
  EXPECT_TRUE(Near(world.up(), {1, 0, 0}));
}

TEST_F(TransformTest, TranslateInOwnOrWorldSpace) {
  Transform& t = child.transform();
  glm::vec3 start = t.position();
  // Own space is the default. The step is one world unit although the parent's scale is 2: the
  // direction is turned but not scaled.
  t.Translate({0, 0, 1});
  EXPECT_TRUE(Near(t.position(), start + glm::vec3(1, 0, 0))) << "along its forward, which the parent turned";
  t.Translate({0, 0, 1}, Space::World);
  EXPECT_TRUE(Near(t.position(), start + glm::vec3(1, 0, 1)));
}

TEST_F(TransformTest, FindChildrenByNamePathAndIndex) {
  child.CreateChild("A");
  GameObject& b = child.CreateChild("B");
  GameObject& deep = b.CreateChild("Deep");
  Transform& p = parent.transform();
  EXPECT_EQ(p.Find("Child"), &child.transform());
  EXPECT_EQ(p.Find("Child/B/Deep"), &deep.transform());
  EXPECT_EQ(p.Find("Child/C"), nullptr);
  EXPECT_EQ(p.Find("Deep"), nullptr) << "Find takes direct children";
  EXPECT_EQ(p.FindDeep("Deep"), &deep.transform());
  EXPECT_EQ(child.transform().childCount(), 2);
  EXPECT_EQ(child.transform().GetChild(1), &b.transform());
  // An index past the end gives null, so callers must check the result.
  EXPECT_EQ(child.transform().GetChild(2), nullptr);
  EXPECT_EQ(deep.transform().root().gameObject().name(), "Parent");
  EXPECT_EQ(deep.Path(), "Parent/Child/B/Deep");
  EXPECT_TRUE(deep.transform().IsChildOf(p));
  EXPECT_FALSE(p.IsChildOf(deep.transform()));
  std::vector<std::string> names;
  // The walk begins with the transform itself and visits each parent before its children, with
  // siblings in index order.
  for (Transform* t : p.Descendants()) names.push_back(t->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Parent", "Child", "A", "B", "Deep"}));
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
  GameObject& a = child.CreateChild("A");
  GameObject& b = child.CreateChild("B");
  GameObject& c = child.CreateChild("C");
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
  c.transform().SetSiblingIndex(0);
  EXPECT_EQ(child.transform().GetChild(0), &c.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  // An index past the end is cut to the last place. The order goes from A, B, C to C, A, B and
  // then to C, B, A.
  a.transform().SetSiblingIndex(99);
  EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace platform::test
