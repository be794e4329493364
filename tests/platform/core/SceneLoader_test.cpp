/*
 * Loads JSON scene fixtures through FileSceneProvider and checks what comes out, from refused
 * files to a running scene. Broken fixtures go straight to the provider's Build, which must return
 * false, create no root objects and give an exact list of faults. The good fixture takes the
 * longer path: the engine owns the provider, loads a scene by name or build index and is stepped
 * once, after which tests look objects up by path. Those tests cover field values, references
 * between objects, hooks, templates and prefabs, persistent objects, and a failed load that must
 * leave the running scene alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "LoaderTestTypes.h"
#include "platform/core/FileSceneProvider.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectTemplate.h"

namespace platform::loadertest {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One broken fixture and the complete fault list it must give. The comparison is exact, so a
// changed wording, an extra fault or a different order fails the case.
struct FaultCase {
  // Serves both as the scene name given to Build and, up to its first dot, as the name of the test
  // case. Two entries must therefore differ before that dot.
  const char* file;
  // Listed in the order the loader reports them, which is not always the order of the objects in
  // the file.
  std::vector<std::string> faults;
};

// Needs no shared state: each case makes its own engine and provider in the test body, so faults
// cannot carry over from one fixture to the next.
class SceneLoaderFaults : public ::testing::TestWithParam<FaultCase> {};

// Calls Build on the provider directly instead of loading through the engine, so the fault list
// can be compared without going through the log. Templates and assets belong to the data folder,
// while the scene name is looked up in the separate faults folder, as the path in the
// absent.scene.json case shows.
TEST_P(SceneLoaderFaults, ReportsEveryFaultAndBuildsNothing) {
  Engine engine(MakeRegistry());
  FileSceneProvider provider(engine, Fixtures() / "data", Fixtures() / "faults");
  std::string canonical;
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<std::string> faults;
  EXPECT_FALSE(provider.Build(GetParam().file, canonical, roots, faults));
  EXPECT_TRUE(roots.empty());
  EXPECT_EQ(faults, GetParam().faults);
}

// Faults in the JSON text are located by JSON path (objects[0].position[1]), later ones by object
// path, component type and field (Player/Test::Probe.rewards[1]). So 1e400, too large for a
// double, is reported with line and column, while 1e39 fits a double and is only refused when it
// meets a float field. many-faults shows the order: B's unknown type comes before A's bad field
// values, because objects and component types are checked for the whole scene before fields are.
// The 32 nines show that a long number is cut before it is quoted.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneLoaderFaults,
    ::testing::Values(
        FaultCase{"unknown-type.scene.json", {"unknown-type.scene.json: Player: unknown type \"Test::Nope\""}},
        FaultCase{"ambiguous-type.scene.json",
                  {"ambiguous-type.scene.json: Player: type name \"Dup\" is ambiguous (A::Dup, B::Dup)"}},
        FaultCase{"not-a-component.scene.json",
                  {"not-a-component.scene.json: Player: Test::Reward is not a component type"}},
        FaultCase{"unknown-field.scene.json", {"unknown-field.scene.json: Player/Test::Probe: no field \"cont\""}},
        FaultCase{"unknown-record-field.scene.json",
                  {"unknown-record-field.scene.json: Player/Test::Probe.rewards[1]: no field \"kil\""}},
        FaultCase{"bad-enum.scene.json",
                  {"bad-enum.scene.json: Player/Test::Probe.mode: unknown Test::Mode value \"Run\""}},
        FaultCase{"bad-enum-number.scene.json",
                  {"bad-enum-number.scene.json: Player/Test::Probe.mode: Test::Mode has no value 7"}},
        FaultCase{"wrong-kind.scene.json",
                  {"wrong-kind.scene.json: Player/Test::Probe.count: expected a whole number, got a string"}},
        FaultCase{"wrong-vector.scene.json", {"wrong-vector.scene.json: Player/Test::Probe.offset: expected [x, y, z]"}},
        FaultCase{"wrong-list-element.scene.json",
                  {"wrong-list-element.scene.json: Player/Test::Probe.numbers[1]: expected a whole number, got a float"}},
        FaultCase{"unresolved-ref.scene.json",
                  {"unresolved-ref.scene.json: Levels/Level3/Test::Probe.targets[2]: no object \"Tasks/T9\""}},
        FaultCase{"missing-component.scene.json",
                  {"missing-component.scene.json: Player/Test::Probe.peer: \"Tasks\" has no Test::Probe"}},
        FaultCase{"ambiguous-component.scene.json",
                  {"ambiguous-component.scene.json: Player/Test::Probe.peer: \"Twins\" has 2 components of type "
                   "Test::Probe; name one with \"component\""}},
        FaultCase{"unresolved-template.scene.json",
                  {"unresolved-template.scene.json: Player/Test::Probe.spawn: no template \"Nope\""}},
        FaultCase{"unresolved-object-template.scene.json",
                  {"unresolved-object-template.scene.json: Box: no template \"Nope\""}},
        FaultCase{"missing-hook-method.scene.json",
                  {"missing-hook-method.scene.json: Player/Test::Probe.onFire[0]: Test::Probe has no method \"Fly\""}},
        FaultCase{"hook-needs-arg.scene.json",
                  {"hook-needs-arg.scene.json: Player/Test::Probe.onFire[0]: Test::Probe.Add takes an argument (int) "
                   "and the hook passes none: give the call an \"arg\""}},
        FaultCase{"hook-arg-misfit.scene.json",
                  {"hook-arg-misfit.scene.json: Player/Test::Probe.onScore[0]: Test::Probe.SetLabel takes string, but "
                   "the hook passes int"}},
        FaultCase{"hook-two-params.scene.json",
                  {"hook-two-params.scene.json: Player/Test::Probe.onFire[0]: Test::Probe.Pair takes 2 arguments; a "
                   "hook call passes at most one"}},
        FaultCase{"bad-layer.scene.json", {"bad-layer.scene.json: Player: layer 40 is out of range 0..31"}},
        FaultCase{"missing-name.scene.json", {"missing-name.scene.json: Root/children[0]: missing \"name\""}},
        FaultCase{"unknown-key.scene.json", {"unknown-key.scene.json: Player: unknown key \"positon\""}},
        FaultCase{"persistent-child.scene.json",
                  {"persistent-child.scene.json: Root/Child: only a root object can be persistent"}},
        FaultCase{"template-cycle.scene.json",
                  {"template-cycle.scene.json: Loop/Inner: template \"Loop\" contains itself"}},
        FaultCase{"many-faults.scene.json",
                  {"many-faults.scene.json: A: layer -1 is out of range 0..31",
                   "many-faults.scene.json: B: unknown type \"Test::Nope\"",
                   "many-faults.scene.json: A/Test::Probe.flag: expected true or false, got an int",
                   "many-faults.scene.json: A/Test::Probe.target: no object \"Nowhere\"",
                   "many-faults.scene.json: B/Test::Probe.mode: unknown Test::Mode value \"Run\""}},
        FaultCase{"number-out-of-range.scene.json",
                  {"number-out-of-range.scene.json: objects[0].position[1]: number 1e400 is outside the range of a "
                   "double (line 1, column 65)"}},
        FaultCase{"integer-out-of-range.scene.json",
                  {"integer-out-of-range.scene.json: objects[0].components[0].fields.count: number " +
                   std::string(32, '9') + "... is outside the range of a double (line 1, column 111)"}},
        FaultCase{"float-overflow.scene.json",
                  {"float-overflow.scene.json: Player/Test::Probe.speed: 1e+39 is out of range for a float",
                   "float-overflow.scene.json: Player/Test::Probe.offset[2]: 3.5e+38 is out of range for a float"}},
        FaultCase{"placement-overflow.scene.json",
                  {"placement-overflow.scene.json: Player: \"position\": -1e+39 is out of range for a float"}},
        FaultCase{"duplicate-key.scene.json",
                  {"duplicate-key.scene.json: objects[0]: duplicate key \"tag\"",
                   "duplicate-key.scene.json: duplicate key \"objects\""}},
        FaultCase{"template-outside.scene.json",
                  {"template-outside.scene.json: Box: template name \"../data/prefabs/Crate\" is not a plain name: "
                   "names cannot hold folders or \"..\""}},
        FaultCase{"template-absolute.scene.json",
                  {"template-absolute.scene.json: Box: template name \"/etc/passwd\" is not a plain name: names "
                   "cannot hold folders or \"..\""}},
        FaultCase{"absent.scene.json",
                  {"no scene \"absent.scene.json\": there is no file " +
                   (Fixtures() / "faults" / "absent.scene.json").string()}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
      // Cuts at the first dot, so "bad-enum.scene.json" gives "bad-enum".
      std::string name = std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
      // GoogleTest accepts only letters, digits and underscores in a parameterised test name, so
      // "bad-enum" must become "bad_enum".
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// Text that cannot be parsed gives exactly one fault, since there is no scene to examine further.
// Only the start of the message is compared, which pins the file and line but leaves the column
// and the parser's wording free.
TEST(SceneLoader, SyntaxErrorNamesFileAndLine) {
  Engine engine(MakeRegistry());
  FileSceneProvider provider(engine, Fixtures() / "data", Fixtures() / "faults");
  std::string canonical;
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<std::string> faults;
  EXPECT_FALSE(provider.Build("syntax.scene.json", canonical, roots, faults));
  EXPECT_THAT(faults, ::testing::ElementsAre(StartsWith("syntax.scene.json: line 3, column ")));
}

// The good fixture loaded through the engine, as a script's `load` does.
class GoodScene : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, because the local unique_ptr is empty once the
  // engine owns the provider. The assertions end the set-up early and keep the test body from
  // running on a scene that did not load, and they print the log because that is where a failed
  // load writes its faults.
  void SetUp() override {
    auto provider = std::make_unique<FileSceneProvider>(engine, Fixtures() / "data");
    provider_ = provider.get();
    engine.SetSceneProvider(std::move(provider));
    Load("Good");
    ASSERT_EQ(engine.activeScene().name(), "Good") << ::testing::PrintToString(engine.log().Lines());
    ASSERT_TRUE(engine.log().Lines().empty()) << ::testing::PrintToString(engine.log().Lines());
  }
  // Takes one step of 1/60 second after the load, so a test sees the scene a frame in. The check
  // that Player's probe has started, made right after SetUp, depends on that. The method does not
  // report failure itself; callers look at the active scene or the log.
  void Load(std::string_view name) {
    engine.LoadScene(name);
    engine.Step(1.0 / 60.0);
  }
  // ASSERT macros cannot be used in a function that returns a value, and there is no object to
  // refer to when the lookup gives null. The throw ends the test at that point, and GoogleTest
  // reports it as a failure.
  GameObject& At(std::string_view path) {
    GameObject* o = engine.FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) throw std::runtime_error("no object " + std::string(path));
    return *o;
  }
  // Throws for the same reason as At: without a probe there is nothing to return a reference to.
  Probe& ProbeAt(std::string_view path) {
    Probe* p = At(path).GetComponent<Probe>();
    if (!p) throw std::runtime_error("no probe on " + std::string(path));
    return *p;
  }

  Engine engine{MakeRegistry()};
  // Does not own the provider; the engine does. It stays valid as long as the engine keeps that
  // provider, and lets tests ask for templates and build indices directly.
  FileSceneProvider* provider_ = nullptr;
};

TEST_F(GoodScene, ObjectsAndPlacement) {
  GameObject& player = At("Player");
  EXPECT_EQ(player.tag(), "Player");
  EXPECT_EQ(player.layer(), 8);
  EXPECT_EQ(player.transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(player.transform().localScale(), glm::vec3(2, 2, 2));
  // Euler angles turn about z first, then x, then y.
  const glm::quat expected = glm::angleAxis(45.0f * mathf::kDeg2Rad, glm::vec3(0, 1, 0)) *
                             glm::angleAxis(30.0f * mathf::kDeg2Rad, glm::vec3(1, 0, 0)) *
                             glm::angleAxis(60.0f * mathf::kDeg2Rad, glm::vec3(0, 0, 1));
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1. Comparing components could fail on a correct result with the opposite sign.
  EXPECT_NEAR(std::fabs(glm::dot(player.transform().localRotation(), expected)), 1.0f, 1e-5f);
  EXPECT_EQ(At("Player/Gun").transform().localPosition(), glm::vec3(0, 0, 1));
  EXPECT_FALSE(At("Banner").activeSelf());
  EXPECT_EQ(At("Enemies/Grunt").components().size(), 2u);
  EXPECT_EQ(engine.activeScene().roots().size(), 7u);  // Music went to the persistent scene
}

TEST_F(GoodScene, ValuesOfEveryKind) {
  Probe& p = ProbeAt("Player");
  EXPECT_EQ(p.count, 3);
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_EQ(p.label, "hero");
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.offset, glm::vec3(0, 1, 0));
  EXPECT_EQ(p.tint, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(p.mode, Mode::Chase);
  EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.reward.kill, 10);
  EXPECT_FLOAT_EQ(p.reward.bonus, 0.5f);
  EXPECT_EQ(p.reward.steps, (std::vector<int>{1, 2}));
  ASSERT_EQ(p.rewards.size(), 2u);
  EXPECT_EQ(p.rewards[1].kill, 2);
  EXPECT_FLOAT_EQ(p.rewards[1].bonus, 1.5f);
  ASSERT_TRUE(p.clip);
  EXPECT_EQ(p.clip->name(), "Siren");
  EXPECT_FLOAT_EQ(p.clip->length, 2.5f);  // from the data folder's assets.json
  EXPECT_EQ(ProbeAt("Enemies/Grunt").mode, Mode::Flee);  // an enumeration by integer
  Special* special = At("Special").GetComponent<Special>();
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->count, 7);  // a field of the registered base type
  EXPECT_EQ(special->extra, "x");
}

TEST_F(GoodScene, ReferencesForwardRelativeAndToComponents) {
  Probe& p = ProbeAt("Player");
  GameObject& grunt = At("Enemies/Grunt");
  // Grunt comes after Player in the scene, so this reference can only be resolved once the later
  // object exists.
  EXPECT_EQ(p.target.Get(), &grunt);
  ASSERT_EQ(p.targets.size(), 3u);
  EXPECT_EQ(p.targets[0].Get(), &At("Player/Gun"));
  EXPECT_EQ(p.targets[1].Get(), &At("Player"));
  // An empty reference keeps its place in the list, which is why the size above is 3 and not 2.
  EXPECT_FALSE(p.targets[2]);
  EXPECT_EQ(p.peer.Get(), grunt.GetComponent<Probe>());  // its one component of the field's type
  EXPECT_EQ(p.any.Get(), grunt.GetComponent<Other>());   // the named type
  EXPECT_EQ(ProbeAt("Enemies/Grunt").target.Get(), &At("Player"));
}

TEST_F(GoodScene, CreationStepsRunAfterEveryFieldIsSet) {
  Probe& p = ProbeAt("Player");
  // The probe notes its target's name during Awake, so this proves the reference was already set
  // by then and not just by the time the test looks.
  EXPECT_EQ(p.targetAtAwake, "Grunt");
  EXPECT_EQ(p.peerLabelAtAwake, "grunt");  // a later object's fields were set before this Awake
  Probe& grunt = ProbeAt("Enemies/Grunt");
  EXPECT_FALSE(grunt.enabled());
  // A disabled component on an active object still gets its Awake; being disabled only keeps it
  // from counting as active and enabled.
  EXPECT_TRUE(grunt.awoken());
  EXPECT_FALSE(grunt.isActiveAndEnabled());
  EXPECT_TRUE(p.started());
}

TEST_F(GoodScene, HooksCallTheConfiguredMethods) {
  Probe& p = ProbeAt("Player");
  p.onFire.Invoke();
  EXPECT_EQ(ProbeAt("Enemies/Grunt").count, 5);  // fixed argument
  // Banner is inactive after loading, as ObjectsAndPlacement checks, so only the hook can have
  // turned it on.
  EXPECT_TRUE(At("Banner").activeSelf());        // an object method
  // Player's count is loaded as 3 and the hook passes on the 4 given here, which makes 7. A hook
  // with a fixed argument, like the one behind onFire, ignores what the caller has.
  p.onScore.Invoke(4);
  EXPECT_EQ(p.count, 7);  // the hook's own argument
}

TEST_F(GoodScene, TemplateWithOverrides) {
  GameObject& box = At("Box");
  EXPECT_EQ(box.tag(), "Crate");
  EXPECT_EQ(box.transform().localPosition(), glm::vec3(5, 0, 0));
  ASSERT_EQ(box.components().size(), 2u);  // the template's probe, then the added Other
  EXPECT_NE(box.GetComponent<Other>(), nullptr);
  Probe& probe = ProbeAt("Box");
  EXPECT_EQ(probe.label, "box");  // overridden
  EXPECT_EQ(probe.count, 1);      // kept from the template
  // A reference written inside a template must lead to the objects of this instance, so the probe
  // on Box points at Box's own Lid and the Lid points back.
  EXPECT_EQ(probe.target.Get(), &At("Box/Lid"));
  EXPECT_EQ(ProbeAt("Box/Lid").target.Get(), &box);  // "" is the template's root
}

TEST_F(GoodScene, TemplateFieldsInstantiate) {
  Probe& p = ProbeAt("Player");
  ASSERT_TRUE(p.spawn);
  GameObject* bullet = engine.Instantiate(*p.spawn);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->name(), "Bullet");
  // The prefab's reference to its own root has to follow the new object. The next check shows that
  // this happened before Awake ran.
  EXPECT_EQ(bullet->GetComponent<Probe>()->target.Get(), bullet);
  EXPECT_EQ(bullet->GetComponent<Probe>()->targetAtAwake, "Bullet");
}

// Here the template is an object described in the scene and not a prefab file. References split in
// two: those to objects inside the copied tree move to the copy, those to objects outside it stay
// as they are.
TEST_F(GoodScene, SceneObjectAsTemplate) {
  Probe& gunner = ProbeAt("Gunner");
  ASSERT_TRUE(gunner.spawn);
  // glm's quaternion constructor takes w first, so (1, 0, 0, 0) is the identity rotation.
  GameObject* shot = engine.Instantiate(*gunner.spawn, glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->name(), "Shot");
  EXPECT_EQ(shot->parent(), nullptr);
  Probe* copy = shot->GetComponent<Probe>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->label, "shot");
  EXPECT_EQ(copy->target.Get(), &At("Player"));  // outside the copied object: the scene's own
  ASSERT_EQ(copy->targets.size(), 1u);
  Transform* trail = shot->transform().Find("Trail");
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(copy->targets[0].Get(), &trail->gameObject());  // inside: the copy's own
  EXPECT_EQ(copy->targetAtAwake, "Player");
}

// Builds two objects from one template and checks that they share nothing: firing the first one's
// hook hides its own Lid and leaves the second one's shown. Hook targets must therefore be
// redirected for each instance, just like reference fields.
TEST_F(GoodScene, InstantiatesAPrefabAsOftenAsAsked) {
  std::vector<std::string> faults;
  TemplateRef crate = provider_->FindTemplate("Crate", faults);
  ASSERT_TRUE(crate) << ::testing::PrintToString(faults);
  GameObject* a = engine.Instantiate(*crate, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
  GameObject* b = engine.Instantiate(*crate, glm::vec3(2, 0, 0), glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(a && b);
  Probe* pa = a->GetComponent<Probe>();
  EXPECT_EQ(pa->target.Get(), &a->transform().Find("Lid")->gameObject());
  EXPECT_EQ(pa->targetAtAwake, "Lid");
  pa->onFire.Invoke();
  EXPECT_FALSE(a->transform().Find("Lid")->gameObject().activeSelf());
  EXPECT_TRUE(b->transform().Find("Lid")->gameObject().activeSelf());
}

// A prefab may hold itself in a template field, since the field only refers to the template and
// builds nothing until Instantiate is called. That differs from the template-cycle fault, where an
// object built from a template contains the same template and expansion would never end.
TEST_F(GoodScene, APrefabMayNameItself) {
  std::vector<std::string> faults;
  TemplateRef shell = provider_->FindTemplate("Shell", faults);
  ASSERT_TRUE(shell) << ::testing::PrintToString(faults);
  GameObject* first = engine.Instantiate(*shell);
  ASSERT_NE(first, nullptr);
  TemplateRef again = first->GetComponent<Probe>()->spawn;
  ASSERT_TRUE(again);
  EXPECT_NE(engine.Instantiate(*again), nullptr);
}

// Goes from Good to Second and back. Player disappears with its scene while Music keeps its
// address throughout.
TEST_F(GoodScene, PersistentRootsSurviveAndAreNotDuplicated) {
  GameObject& music = At("Music");
  EXPECT_EQ(music.scene(), &engine.persistentScene());
  Load("Second");
  EXPECT_EQ(engine.activeScene().name(), "Second");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
  EXPECT_EQ(engine.FindPath("Player"), nullptr);
  EXPECT_EQ(engine.FindPath("Music"), &music);
  Load("Good");
  // Loading Good again meets a Music that already exists. The count stays at 1, and references in
  // the reloaded scene, such as Gunner's peer, bind to the surviving object and not to a second
  // copy.
  EXPECT_EQ(engine.persistentScene().roots().size(), 1u);
  EXPECT_EQ(engine.FindPath("Music"), &music);
  EXPECT_EQ(ProbeAt("Gunner").peer.Get(), music.GetComponent<Probe>());  // the existing one
}

// The build list counts from 0: Good is 0 and Second is 1. The step is written out because the
// Load helper only takes names.
TEST_F(GoodScene, LoadByBuildIndex) {
  engine.LoadScene(1);
  engine.Step(1.0 / 60.0);
  EXPECT_EQ(engine.activeScene().name(), "Second");
  EXPECT_EQ(provider_->NameAt(0), "Good");
  EXPECT_EQ(provider_->BuildIndexOf("Good"), 0);
}

TEST_F(GoodScene, AFailedLoadLeavesTheRunningScene) {
  GameObject& player = At("Player");
  // Drops earlier lines so that the matches below can only come from the loads that follow.
  engine.log().Clear();
  // The scene is named by its full path, as this fixture lies outside the provider's data folder.
  Load((Fixtures() / "faults" / "many-faults.scene.json").string());
  EXPECT_EQ(engine.activeScene().name(), "Good");
  // Comparing addresses shows that the old scene was kept, not torn down and built again. Object A
  // belongs to the broken scene, so its absence shows that no part of that scene was added.
  EXPECT_EQ(engine.FindPath("Player"), &player);
  EXPECT_EQ(engine.FindPath("A"), nullptr);
  EXPECT_THAT(engine.log().Lines(), ::testing::Contains(HasSubstr("many-faults.scene.json: B: unknown type")));
  Load("Nowhere");
  EXPECT_EQ(engine.activeScene().name(), "Good");
  EXPECT_THAT(engine.log().Lines(), ::testing::Contains(HasSubstr("no scene \"Nowhere\"")));
}

}  // namespace
}  // namespace platform::loadertest
