/*
 * Checks when components receive their lifecycle steps as objects are attached, shown, hidden,
 * enabled and stepped. Probes write what they receive to the shared trace, and tests take the
 * trace after an action to see exactly what that action caused. `Awake` comes once, when a
 * component is first on a shown object, and `OnEnable` follows if it is enabled. `Start` waits for
 * the next engine step and comes before the component's first per-frame steps. The second half
 * turns to activation: its effect on routines, on lookups and on components that have not woken
 * yet.
 */
#include "EngineTestSupport.h"

namespace platform::test {
namespace {

class Lifecycle : public EngineTest {
 protected:
  // Root [Probe root, LateProbe root.late] with child Child [EarlyProbe child.early, Probe child].
  std::unique_ptr<GameObject> BuildTree(const std::string& prefix) {
    // The tree is built detached, so adding the probes wakes none of them; they wake together when
    // the caller attaches the root. The three probe types give it priorities below, at and above
    // the default.
    auto root = std::make_unique<GameObject>(prefix);
    AddProbe(*root, prefix);
    AddProbe<LateProbe>(*root, prefix + ".late");
    GameObject& child = root->CreateChild(prefix + "Child");
    AddProbe<EarlyProbe>(child, prefix + "Child.early");
    AddProbe(child, prefix + "Child");
    return root;
  }
};

TEST_F(Lifecycle, AttachedTreeWakesPerComponentInTreeOrderLowerPriorityFirst) {
  CodeTemplate tpl("Tree", [&] { return BuildTree("a"); });
  ASSERT_TRUE(trace.lines.empty()) << "a detached tree does not wake";
  engine.Instantiate(tpl);
  // Priority -10 goes first even though it sits on the child, then the default probes with the
  // root before the child, then priority 10. A component gets `Awake` and `OnEnable` back to back
  // before the next one wakes.
  EXPECT_EQ(trace.Take(), (Lines{"aChild.early.Awake", "aChild.early.OnEnable", "a.Awake", "a.OnEnable", "aChild.Awake",
                                 "aChild.OnEnable", "a.late.Awake", "a.late.OnEnable"}));
}

TEST_F(Lifecycle, PrioritiesOrderWakingAcrossEveryTreeAttachedTogether) {
  std::vector<std::unique_ptr<GameObject>> roots;
  roots.push_back(BuildTree("a"));
  roots.push_back(BuildTree("b"));
  // Attached in one call, the trees share one ordering: both early probes wake first, then the
  // default probes tree by tree, then both late ones.
  engine.activeScene().AttachRoots(std::move(roots));
  EXPECT_EQ(trace.Only({"Awake"}), (Lines{"aChild.early.Awake", "bChild.early.Awake", "a.Awake", "aChild.Awake",
                                          "b.Awake", "bChild.Awake", "a.late.Awake", "b.late.Awake"}));
}

TEST_F(Lifecycle, StartRunsOnceAtTheNextStepBeforeTheFirstUpdate) {
  CodeTemplate tpl("Tree", [&] { return BuildTree("a"); });
  engine.Instantiate(tpl);
  // Drops the waking lines, so that only the steps of the first frame are compared.
  trace.Take();
  engine.Step(0.02);
  // All the `Start` steps come before the first `Update`, even that of the late probe, whose
  // priority puts it last within its phase.
  EXPECT_EQ(trace.Only({"Start", "Update"}),
            (Lines{"aChild.early.Start", "a.Start", "aChild.Start", "a.late.Start", "aChild.early.Update", "a.Update",
                   "aChild.Update", "a.late.Update"}));
  trace.Take();
  engine.Step(0.02);
  EXPECT_TRUE(trace.Only({"Start"}).empty());
}

TEST_F(Lifecycle, InstantiatedTreesArePlacedBeforeTheyWake) {
  glm::vec3 seenInAwake{0.0f};
  CodeTemplate tpl("Placed", [&] {
    auto root = std::make_unique<GameObject>("Placed");
    // The raw pointer stays valid after `root` is returned, since moving a `unique_ptr` does not
    // move the object. The closure takes it by value because this local is gone by the time
    // `Awake` runs.
    GameObject* placed = root.get();
    AddProbe(*root, "placed", [&seenInAwake, placed](std::string_view step) {
      if (step == "Awake") seenInAwake = placed->transform().position();
    });
    return root;
  });
  GameObject& parent = engine.CreateObject("Parent");
  // A moved and turned parent separates world from local space: taken as local, position (1, 2, 3)
  // would land elsewhere, and the identity rotation would face along the x axis instead of (0, 0,
  // 1).
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  GameObject* made = engine.Instantiate(tpl, {1, 2, 3}, glm::quat(1, 0, 0, 0), &parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), &parent);
  EXPECT_LT(glm::length(seenInAwake - glm::vec3(1, 2, 3)), 1e-4f);
  EXPECT_LT(glm::length(made->transform().forward() - glm::vec3(0, 0, 1)), 1e-4f) << "the rotation is in world space";
}

TEST_F(Lifecycle, ComponentAddedToAShownObjectWakesAtOnce) {
  GameObject& object = engine.CreateObject("A");
  AddProbe(object, "a");
  EXPECT_EQ(trace.Take(), (Lines{"a.Awake", "a.OnEnable"}));
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// A component on a hidden object gets no steps at all, not even `Awake`, until the object is
// shown.
TEST_F(Lifecycle, ComponentAddedToAHiddenObjectWaitsUntilShown) {
  GameObject& object = engine.CreateObject("A");
  object.SetActive(false);
  AddProbe(object, "a");
  engine.Step(0.02);
  EXPECT_TRUE(trace.lines.empty());
  object.SetActive(true);
  EXPECT_EQ(trace.Take(), (Lines{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButIsNotEnabledOrStarted) {
  auto root = std::make_unique<GameObject>("A");
  // Disabled while still detached, so it is already off when the tree wakes. `Awake` depends only
  // on the object being shown; `OnEnable` and the later steps also need the component enabled.
  AddProbe(*root, "a").SetEnabled(false);
  Probe& b = AddProbe(*root, "b");
  engine.activeScene().AttachRoot(std::move(root));
  EXPECT_EQ(trace.Take(), (Lines{"a.Awake", "b.Awake", "b.OnEnable"}));
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"}));
  b.SetEnabled(false);
  EXPECT_EQ(trace.Take(), (Lines{"b.OnDisable"}));
}

TEST_F(Lifecycle, EnablingLaterRunsOnEnableThenStartAtTheNextStep) {
  GameObject& object = engine.CreateObject("A");
  // Built by hand because `AddProbe` would add it enabled to an object that is already shown, and
  // `OnEnable` would run before it could be switched off.
  auto probe = std::make_unique<Probe>();
  probe->trace = &trace;
  probe->label = "a";
  probe->SetEnabled(false);
  Component& added = object.AddComponent(std::move(probe));
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"a.Awake"}));
  added.SetEnabled(true);
  EXPECT_EQ(trace.Take(), (Lines{"a.OnEnable"}));
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateRunsNoStepBeforeItsStart) {
  GameObject& object = engine.CreateObject("A");
  AddProbe(object, "spawner", [&](std::string_view step) {
    // Added after the `Start` phase of frame 1 has passed. It wakes at once but has not started,
    // so the `LateUpdate` of this frame leaves it out, and its first steps come in frame 2 after
    // its `Start`.
    if (step == "Update" && Time::frameCount() == 1) AddProbe(object, "spawned");
  });
  trace.Take();
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"spawner.Start", "spawner.FixedUpdate", "spawner.Update", "spawned.Awake",
                                 "spawned.OnEnable", "spawner.LateUpdate"}));
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"spawned.Start", "spawner.FixedUpdate", "spawned.FixedUpdate", "spawner.Update",
                                 "spawned.Update", "spawner.LateUpdate", "spawned.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectHiddenBeforeStartStartsOnlyOnceShown) {
  GameObject& object = engine.CreateObject("A");
  AddProbe(object, "a");
  object.SetActive(false);
  StepFrames(3);
  // Hidden before any step ran, it is disabled without having started, and frames spent hidden do
  // not start it.
  EXPECT_EQ(trace.Take(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  object.SetActive(true);
  engine.Step(0.02);
  // Showing it again repeats `OnEnable` but not `Awake`, and the `Start` still owed comes at the
  // next step.
  EXPECT_EQ(trace.Take(), (Lines{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, TogglingBeforeTheFirstStepStillStartsOnce) {
  GameObject& object = engine.CreateObject("A");
  Probe& probe = AddProbe(object, "a");
  // Both ways of toggling enable the component again while its `Start` is pending; however often
  // that happens, only one `Start` may follow.
  object.SetActive(false);
  object.SetActive(true);
  probe.SetEnabled(false);
  probe.SetEnabled(true);
  StepFrames(2);
  EXPECT_EQ(trace.Only({"Start"}), (Lines{"a.Start"}));
}

TEST_F(Lifecycle, StepsRunInPriorityThenCreationOrder) {
  GameObject& a = engine.CreateObject("A");
  AddProbe<LateProbe>(a, "late");
  AddProbe(engine.CreateObject("B"), "first");
  AddProbe<EarlyProbe>(engine.CreateObject("C"), "early");
  // Goes on the oldest object but is created after "first", and so runs after it: within a
  // priority, steps follow the order in which components were created, not the order of their
  // objects.
  AddProbe(a, "second");
  trace.Take();
  engine.Step(0.02);
  Lines order{"early", "first", "second", "late"};
  for (std::string_view step : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
    Lines expected;
    for (const std::string& label : order) expected.push_back(label + "." + std::string(step));
    EXPECT_EQ(trace.Only({step}), expected) << step;
  }
}

// Activation.

class Activation : public Lifecycle {
 protected:
  // Never ends by itself, so the count stops growing only when the engine stops the routine. A
  // routine started between frames is resumed in the very next one, giving a count of 1 after one
  // step.
  Routine CountFrames(int* frames) {
    for (;;) {
      co_await NextFrame();
      ++*frames;
    }
  }
};

TEST_F(Activation, HidingAParentDisablesEnabledBehavioursBelowAndStopsTheirRoutines) {
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = parent.CreateChild("Child");
  Probe& enabled = AddProbe(child, "child");
  AddProbe(child, "disabled").SetEnabled(false);
  int frames = 0;
  RoutineHandle routine = enabled.StartRoutine(CountFrames(&frames));
  engine.Step(0.02);
  ASSERT_EQ(frames, 1);
  trace.Take();

  parent.SetActive(false);
  // Only the enabled probe hears of it; the disabled one had nothing to switch off.
  EXPECT_EQ(trace.Take(), (Lines{"child.OnDisable"}));
  // The child's own flag stays set while its parent hides it, which is why showing the parent
  // brings it back.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // Hiding the object ends the routine for good, unlike disabling the component, which leaves its
  // routines running.
  EXPECT_FALSE(routine.running());
  StepFrames(2);
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(trace.lines.empty());

  parent.SetActive(true);
  EXPECT_EQ(trace.Take(), (Lines{"child.OnEnable"})) << "no second Awake";
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{"child.FixedUpdate", "child.Update", "child.LateUpdate"})) << "no second Start";
}

TEST_F(Activation, ANeverShownObjectAwakesWhenFirstShown) {
  GameObject& parent = engine.CreateObject("Parent");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("Child");
  AddProbe(child, "child");
  child.SetActive(false);
  // An object is shown only when it and all its parents are active, so this alone wakes nothing
  // and the probe waits for the child's own flag.
  parent.SetActive(true);
  EXPECT_TRUE(trace.lines.empty()) << "the child is still inactive itself";
  child.SetActive(true);
  EXPECT_EQ(trace.Take(), (Lines{"child.Awake", "child.OnEnable"}));
}

TEST_F(Activation, DisablingABehaviourCallsOnDisableOnlyAndItsRoutinesKeepRunning) {
  GameObject& object = engine.CreateObject("A");
  Probe& probe = AddProbe(object, "a");
  int frames = 0;
  probe.StartRoutine(CountFrames(&frames));
  engine.Step(0.02);
  trace.Take();
  probe.SetEnabled(false);
  EXPECT_EQ(trace.Take(), (Lines{"a.OnDisable"}));
  EXPECT_FALSE(probe.isActiveAndEnabled());
  StepFrames(2);
  EXPECT_TRUE(trace.lines.empty());
  // One frame before the component was disabled and two after: the routine goes on although the
  // probe gets no more steps.
  EXPECT_EQ(frames, 3);
}

TEST_F(Activation, LookupsSeeShownObjectsOnly) {
  GameObject& shown = engine.CreateObject("Shown");
  shown.SetTag("Player");
  AddProbe(shown, "shown");
  GameObject& hidden = shown.CreateChild("Hidden");
  hidden.SetTag("Player");
  AddProbe(hidden, "hidden");
  GameObject& below = hidden.CreateChild("Below");
  AddProbe(below, "below");
  // Hides "Below" as well, which stays active itself. Of the three probes only the one on "Shown"
  // is left for lookups by name, tag or type.
  hidden.SetActive(false);

  EXPECT_EQ(engine.Find("Shown"), &shown);
  EXPECT_EQ(engine.Find("Hidden"), nullptr);
  EXPECT_EQ(engine.Find("Shown/Hidden"), nullptr);
  EXPECT_EQ(engine.FindPath("Shown/Hidden/Below"), &below) << "paths resolve in any state";
  EXPECT_EQ(engine.FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{&shown}));
  EXPECT_EQ(engine.FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(shown.GetComponentsInChildren<Probe>().size(), 1u);
  // Passing true includes components on hidden objects, so all three are found.
  EXPECT_EQ(shown.GetComponentsInChildren<Probe>(true).size(), 3u);

  hidden.SetActive(true);
  EXPECT_EQ(engine.Find("Below"), &below);
  // Two objects now carry the tag, and the single lookup returns the one that comes first in the
  // scene.
  EXPECT_EQ(engine.FindWithTag("Player"), &shown) << "scene order";
  EXPECT_EQ(engine.FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{&shown, &hidden}));
  EXPECT_EQ(engine.FindObjectsOfType<Probe>().size(), 3u);
}

TEST_F(Activation, AwakeThatHidesItsObjectKeepsLaterComponentsAsleep) {
  auto root = std::make_unique<GameObject>("A");
  GameObject* object = root.get();
  AddProbe(*root, "hider", [&](std::string_view step) {
    // Hides the object halfway through waking it. The hider's own `OnEnable` is then skipped, and
    // the next component is not woken at all.
    if (step == "Awake") object->SetActive(false);
  });
  AddProbe(*root, "other");
  engine.activeScene().AttachRoot(std::move(root));
  EXPECT_EQ(trace.Take(), (Lines{"hider.Awake"}));
  object->SetActive(true);
  // The hider is already awake and gets only `OnEnable`; the other probe wakes here for the first
  // time.
  EXPECT_EQ(trace.Take(), (Lines{"hider.OnEnable", "other.Awake", "other.OnEnable"}));
}

}  // namespace
}  // namespace platform::test
