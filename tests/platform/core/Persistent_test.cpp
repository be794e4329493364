/*
 * Checks when a requested scene replaces the running one and which objects live through the
 * change. The fixture gives the engine a provider with two scenes, each building one root with a
 * probe that writes its callbacks to a shared trace. LoadScene makes a request and the following
 * Step carries it out, so the tests look at the state between or after those two calls. Objects
 * marked with DontDestroyOnLoad move to a separate persistent scene and stay there over later
 * loads.
 */
#include "EngineTestSupport.h"

namespace platform::test {
namespace {

class SceneLoading : public EngineTest {
 protected:
  SceneLoading() {
    auto provider = std::make_unique<CodeSceneProvider>();
    // The order of adding sets the build index: Menu is 0 and Level is 1. The lambda may keep the
    // name pointer after the loop because it points to a string literal.
    for (const char* name : {"Menu", "Level"})
      provider->Add(name, [this, name] {
        std::vector<std::unique_ptr<GameObject>> roots;
        roots.push_back(std::make_unique<GameObject>(std::string(name) + "Root"));
        AddProbe(*roots.back(), name);
        return roots;
      });
    engine.SetSceneProvider(std::move(provider));
  }
};

TEST_F(SceneLoading, HappensAtTheStartOfTheNextStep) {
  engine.LoadScene("Level");
  EXPECT_EQ(engine.Find("LevelRoot"), nullptr);
  EXPECT_EQ(engine.journal().Lines("scenes"), (Lines{"load Level"}));
  engine.Step(0.02);
  EXPECT_EQ(engine.activeScene().name(), "Level");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
  EXPECT_EQ(trace.Only({"Awake", "OnEnable", "Start"}), (Lines{"Level.Awake", "Level.OnEnable", "Level.Start"}));
}

TEST_F(SceneLoading, ByBuildIndex) {
  engine.LoadScene(0);
  engine.Step(0.02);
  EXPECT_EQ(engine.activeScene().name(), "Menu");
  engine.LoadScene(7);
  // The bad index is reported by the call itself, before the next Step.
  EXPECT_EQ(Errors(), (Lines{"error: no scene at build index 7"}));
  engine.Step(0.02);
  EXPECT_EQ(engine.activeScene().name(), "Menu");
}

TEST_F(SceneLoading, AFailedBuildKeepsTheRunningScene) {
  engine.LoadScene("Menu");
  engine.Step(0.02);
  engine.LoadScene("Missing");
  engine.Step(0.02);
  EXPECT_EQ(engine.activeScene().name(), "Menu");
  EXPECT_NE(engine.Find("MenuRoot"), nullptr);
  EXPECT_EQ(Errors(), (Lines{"error: Missing: no such scene"}));
}

TEST_F(SceneLoading, PersistentObjectsSurviveAndTheRestAreTornDown) {
  GameObject& keeper = engine.CreateObject("Keeper");
  GameObject& keptChild = keeper.CreateChild("KeptChild");
  AddProbe(keptChild, "kept");
  engine.DontDestroyOnLoad(keeper);
  GameObject& dropped = engine.CreateObject("Dropped");
  AddProbe(dropped, "dropped");
  // A Ref turns false once its object is destroyed, while the plain reference to the dropped
  // object must not be used after the load.
  Ref<GameObject> keeperRef(keeper), droppedRef(dropped);
  engine.Step(0.02);
  // Empties the trace, so the start-up callbacks of the first step do not mix with those of the
  // load.
  trace.Take();

  engine.LoadScene("Level");
  engine.Step(0.02);
  EXPECT_TRUE(keeperRef);
  EXPECT_FALSE(droppedRef);
  // The old scene is torn down before the new one wakes. The kept probe shows an Update but no
  // second Awake or Start.
  EXPECT_EQ(trace.Only({"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy", "Update"}),
            (Lines{"dropped.OnDisable", "dropped.OnDestroy", "Level.Awake", "Level.OnEnable", "Level.Start",
                   "kept.Update", "Level.Update"}));
  EXPECT_EQ(engine.Find("Keeper/KeptChild"), &keptChild);
  EXPECT_TRUE(keeper.persistent());
  EXPECT_TRUE(keptChild.persistent());
  EXPECT_EQ(keeper.scene(), &engine.persistentScene());

  trace.Take();
  // A second load shows that the mark lasts and is not used up by the first.
  engine.LoadScene("Menu");
  engine.Step(0.02);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(trace.Only({"OnDestroy"}), (Lines{"Level.OnDestroy"}));
}

TEST_F(SceneLoading, MarkingAChildPersistentKeepsItsWholeTree) {
  GameObject& root = engine.CreateObject("Root");
  GameObject& child = root.CreateChild("Child");
  // Keeping just the child would cut it from its parent, so the root has to survive too and the
  // path "Root/Child" stays valid.
  engine.DontDestroyOnLoad(child);
  Ref<GameObject> rootRef(root);
  engine.LoadScene("Level");
  engine.Step(0.02);
  EXPECT_TRUE(rootRef);
  EXPECT_EQ(engine.Find("Root/Child"), &child);
}

TEST_F(SceneLoading, PersistentObjectsStayShownWithoutAnotherEnable) {
  GameObject& keeper = engine.CreateObject("Keeper");
  AddProbe(keeper, "kept");
  trace.Take();
  engine.DontDestroyOnLoad(keeper);
  EXPECT_TRUE(keeper.activeInHierarchy());
  // Moving to the persistent scene must not look like a disable followed by an enable.
  EXPECT_TRUE(trace.lines.empty());
  // One result means the move neither lost the probe nor listed it in both scenes.
  EXPECT_EQ(engine.FindObjectsOfType<Probe>().size(), 1u);
}

}  // namespace
}  // namespace platform::test
