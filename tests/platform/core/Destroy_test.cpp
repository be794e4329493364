/*
 * Pins down when the engine removes objects and components, and which calls they get on the way
 * out. Probes write lines of the form label.Step to a shared trace; a test asks for destruction,
 * steps frames of 0.02 s and compares the lines. Taking the trace also empties it, so tests take
 * it once before the part they check to drop the setup lines. Targets are watched through Refs,
 * since plain references dangle after the step.
 */
#include "EngineTestSupport.h"

namespace platform::test {
namespace {

using Destroy = EngineTest;

TEST_F(Destroy, IsDeferredToTheEndOfTheFrame) {
  GameObject& victim = engine.CreateObject("Victim");
  AddProbe(victim, "victim");
  Ref<GameObject> ref(victim);
  GameObject* victimAddress = &victim;
  GameObject* foundLate = nullptr;
  AddProbe(engine.CreateObject("Killer"), "killer", [&](std::string_view step) {
    // Frame 2 keeps the Start calls of the first frame out of the compared trace.
    if (step == "Update" && Time::frameCount() == 2) engine.Destroy(*ref);
    if (step == "LateUpdate" && Time::frameCount() == 2) foundLate = engine.Find("Victim");
  });
  engine.Step(0.02);
  trace.Take();
  engine.Step(0.02);
  EXPECT_EQ(foundLate, victimAddress) << "still found during the frame";
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.Find("Victim"), nullptr);
  // The victim still gets its LateUpdate after the request, and its teardown follows the last
  // LateUpdate of the frame.
  EXPECT_EQ(trace.Take(), (Lines{"victim.FixedUpdate", "killer.FixedUpdate", "victim.Update", "killer.Update",
                                 "victim.LateUpdate", "killer.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(Destroy, DisabledComponentGetsOnDestroyWithoutOnDisable) {
  GameObject& object = engine.CreateObject("A");
  AddTeardownProbe(object, "enabled");
  // Disabled after it was awake, so it is owed OnDestroy; its OnDisable came with SetEnabled and
  // is dropped by the Take below.
  AddTeardownProbe(object, "disabled").SetEnabled(false);
  trace.Take();
  engine.Destroy(object);
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"enabled.OnDisable", "enabled.OnDestroy", "disabled.OnDestroy"}));
}

TEST_F(Destroy, NeverShownComponentGetsNoTeardownCalls) {
  GameObject& object = engine.CreateObject("A");
  // Hidden before the component is added, so the component never wakes and has nothing to tear
  // down.
  object.SetActive(false);
  AddTeardownProbe(object, "asleep");
  engine.Destroy(object);
  engine.Step(0.02);
  EXPECT_TRUE(trace.lines.empty());
}

struct DelayCase {
  const char* name;
  float delay;
  float timeScale;
  int lastFrameAlive;  // frames of 0.02 s after which the object still exists
};

class DestroyDelay : public Destroy, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DestroyDelay, CountsGameTime) {
  const DelayCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  Ref<GameObject> ref(engine.CreateObject("A"));
  engine.Destroy(*ref, c.delay);
  // Checks both sides of the limit: alive after this many frames, gone after exactly one more.
  StepFrames(c.lastFrameAlive);
  EXPECT_TRUE(ref);
  engine.Step(0.02);
  EXPECT_FALSE(ref);
}

// 0.1 s is reached in frame 5, or in frame 10 at half speed. 0.05 s lies between 0.04 and 0.06, so
// the object survives two frames and goes in the third. Without a delay it goes in the first.
INSTANTIATE_TEST_SUITE_P(Delays, DestroyDelay,
                         ::testing::Values(DelayCase{"None", 0.0f, 1.0f, 0}, DelayCase{"FiveFrames", 0.1f, 1.0f, 4},
                                           DelayCase{"HalfSpeed", 0.1f, 0.5f, 9},
                                           DelayCase{"BetweenFrames", 0.05f, 1.0f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Destroy, NothingIsDestroyedWhileTimeStands) {
  Time::SetTimeScale(0.0f);
  Ref<GameObject> ref(engine.CreateObject("A"));
  // The delay is shorter than one normal frame, yet at scale 0 it does not run down.
  engine.Destroy(*ref, 0.01f);
  StepFrames(10);
  EXPECT_TRUE(ref);
}

TEST_F(Destroy, AComponentAloneLeavesItsObject) {
  GameObject& object = engine.CreateObject("A");
  Probe& doomed = AddProbe(object, "doomed");
  // LateProbe is found as a Probe too, so once doomed is gone the same lookup returns this one.
  AddProbe<LateProbe>(object, "kept");
  Ref<Probe> ref(doomed);
  engine.Step(0.02);
  trace.Take();
  engine.Destroy(doomed);
  EXPECT_EQ(object.GetComponent<Probe>(), &doomed) << "still there during the frame";
  engine.Step(0.02);
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.components().size(), 1u);
  EXPECT_EQ(object.GetComponent<Probe>()->label, "kept");
  EXPECT_EQ(engine.Find("A"), &object);
  EXPECT_EQ(trace.Take(), (Lines{"doomed.FixedUpdate", "kept.FixedUpdate", "doomed.Update", "kept.Update",
                                 "doomed.LateUpdate", "kept.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
  // A further frame shows that the removed component has left the update lists while its neighbour
  // still runs.
  engine.Step(0.02);
  EXPECT_EQ(trace.Only({"Update"}), (Lines{"kept.Update"}));
}

TEST_F(Destroy, DestroyingAParentDestroysItsChildren) {
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = parent.CreateChild("Child");
  GameObject& grandchild = child.CreateChild("Grandchild");
  AddTeardownProbe(parent, "parent");
  AddTeardownProbe(grandchild, "grandchild");
  Ref<GameObject> childRef(child), grandchildRef(grandchild);
  engine.Destroy(parent);
  engine.Step(0.02);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(grandchildRef);
  // The whole tree is disabled before any OnDestroy, parents first in both passes, so an OnDestroy
  // finds no part of the tree still enabled.
  EXPECT_EQ(trace.Take(),
            (Lines{"parent.OnDisable", "grandchild.OnDisable", "parent.OnDestroy", "grandchild.OnDestroy"}));
  EXPECT_TRUE(engine.activeScene().roots().empty());
}

TEST_F(Destroy, DestroyingAChildDetachesItFromItsParent) {
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = parent.CreateChild("Child");
  AddProbe(child, "child");
  engine.Destroy(child);
  engine.Step(0.02);
  // The parent must drop its entry for the child, or later walks over its children would reach a
  // deleted object.
  EXPECT_TRUE(parent.children().empty());
  EXPECT_TRUE(parent.GetComponentsInChildren<Probe>(true).empty());
}

TEST_F(Destroy, TwiceIsHarmless) {
  GameObject& object = engine.CreateObject("A");
  TeardownProbe& probe = AddTeardownProbe(object, "a");
  // The requests overlap: the component by itself, then its object twice. One teardown must
  // result.
  engine.Destroy(probe);
  engine.Destroy(object);
  engine.Destroy(object);
  engine.Step(0.02);
  // A second frame would expose a request left over from the first.
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Destroy, AnotherObjectDestroyedFromOnDestroyGoesInTheSameFrame) {
  Ref<GameObject> second(engine.CreateObject("Second"));
  AddTeardownProbe(*second, "second");
  GameObject& first = engine.CreateObject("First");
  AddProbe(first, "first", [&](std::string_view step) {
    // This request arrives while the engine is already tearing down, so the same step must pick it
    // up instead of leaving it for the next frame.
    if (step == "OnDestroy") engine.Destroy(*second);
  });
  engine.Step(0.02);
  trace.Take();
  engine.Destroy(first);
  engine.Step(0.02);
  EXPECT_FALSE(second);
  EXPECT_EQ(trace.Only({"OnDestroy"}), (Lines{"first.OnDestroy", "second.OnDestroy"}));
}

TEST_F(Destroy, ItselfFromUpdate) {
  GameObject& object = engine.CreateObject("A");
  Ref<GameObject> ref(object);
  AddProbe(object, "a", [&](std::string_view step) {
    if (step == "Update") engine.Destroy(*ref);
  });
  engine.Step(0.02);
  EXPECT_FALSE(ref);
  // The object finishes its frame, LateUpdate included, although it asked to go during Update.
  EXPECT_EQ(trace.Only({"Update", "LateUpdate", "OnDestroy"}), (Lines{"a.Update", "a.LateUpdate", "a.OnDestroy"}));
}

TEST_F(Destroy, TreesDeletedBetweenStepsLeaveNothingBehindInTheFrameStep) {
  GameObject& torn = engine.CreateObject("Torn");
  AddProbe(torn, "torn");
  GameObject& parent = engine.CreateObject("Parent");
  AddProbe(parent.CreateChild("Dropped"), "dropped");
  AddProbe(engine.CreateObject("Kept"), "kept");
  // Both trees leave outside a step, one handed over to DestroyNow and the other freed by
  // resetting the released pointer. Their probes have not started yet, so a Start or Update still
  // pending for them would reach freed memory in the next step.
  engine.DestroyNow(engine.activeScene().ReleaseRoot(torn));
  parent.ReleaseChild(*parent.children().front()).reset();
  trace.Take();
  engine.Step(0.02);
  EXPECT_EQ(trace.Only({"Start", "Update"}), (Lines{"kept.Start", "kept.Update"}));
}

// Refs.

TEST_F(Destroy, RefsReadEmptyOnceTheirTargetIsGone) {
  GameObject& object = engine.CreateObject("A");
  Probe& probe = AddProbe(object, "a");
  Ref<Probe> probeRef(probe);
  // A Ref to a derived type converts to one of its base, and the converted and copied Refs must
  // empty along with the originals.
  Ref<Component> asComponent = probeRef;
  Ref<GameObject> objectRef(object);
  Ref<GameObject> copy = objectRef;
  EXPECT_TRUE(asComponent == &probe);
  EXPECT_EQ(copy, objectRef);
  EXPECT_FALSE(Ref<GameObject>());
  engine.Destroy(object);
  engine.Step(0.02);
  for (bool alive : {static_cast<bool>(probeRef), static_cast<bool>(asComponent), static_cast<bool>(objectRef),
                     static_cast<bool>(copy)})
    EXPECT_FALSE(alive);
  EXPECT_EQ(probeRef.Get(), nullptr);
  EXPECT_TRUE(objectRef == nullptr);
}

}  // namespace
}  // namespace platform::test
