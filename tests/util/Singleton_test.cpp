/*
 * Checks how long instances live and what becomes of duplicates, for four singleton bases and a
 * fifth that only registers. The run-wide types persist across scene loads and destroy later
 * copies with their objects; the scene types die with their scene and let later copies live
 * unregistered. A typed fixture supplies an engine, code-built scenes and cleared static state.
 * Tests then add components, load scenes or call Instance(), and judge by object lookup, pointer
 * identity and creation counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/core/EngineTestSupport.h"
#include "util/Singleton.h"
#include "util/SingletonInternal.h"
#include "util/SingletonPro.h"
#include "util/SingletonScene.h"
#include "util/SingletonScenePro.h"

namespace Kestrel::test {
namespace {

using platform::GameObject;

// One component type per family member; each counts the runs of its own creation step.
class RunSingleton : public Singleton<RunSingleton> {
 public:
  static inline int awakes = 0;
  static constexpr const char* kName = "RunSingleton";

 protected:
  void OnAwake() override { ++awakes; }
};

class RunSingletonPro : public SingletonPro<RunSingletonPro> {
 public:
  static inline int awakes = 0;
  static constexpr const char* kName = "RunSingletonPro";

 protected:
  void OnAwake() override { ++awakes; }
};

class SceneSingleton : public SingletonScene<SceneSingleton> {
 public:
  static inline int awakes = 0;
  static constexpr const char* kName = "SceneSingleton";

 protected:
  void OnAwake() override { ++awakes; }
};

class SceneSingletonPro : public SingletonScenePro<SceneSingletonPro> {
 public:
  static inline int awakes = 0;
  static constexpr const char* kName = "SceneSingletonPro";

 protected:
  void OnAwake() override { ++awakes; }
};

class InternalSingleton : public SingletonInternal<InternalSingleton> {
 public:
  static inline int awakes = 0;
  // Reads the registration directly, so looking at it cannot itself create or adopt an instance.
  [[nodiscard]] static InternalSingleton* Registered() { return instance.Get(); }

 protected:
  void OnAwake() override { ++awakes; }
};

// An engine with the test types registered and two code-built scenes, "Menu" and "Level", each
// holding one object ("MenuHolder", "LevelHolder") with a T.
template <class T>
class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    engine.registry().Component<T>(std::string("UtilTest::") + T::kName);
    auto provider = std::make_unique<platform::test::CodeSceneProvider>();
    // Each builder captures its own copy of the name because it runs later, when the scene loads.
    // It builds fresh objects on every call, so loading Menu twice brings in a second component.
    for (std::string scene : {"Menu", "Level"})
      provider->Add(scene, [scene] {
        std::vector<std::unique_ptr<GameObject>> roots;
        roots.push_back(std::make_unique<GameObject>(scene + "Holder"));
        roots.back()->AddComponent<T>();
        return roots;
      });
    engine.SetSceneProvider(std::move(provider));
    // The registration and the counter are static and outlive the previous test's engine; without
    // these resets a test could start with a stale instance or a count above zero.
    T::ResetInstance();
    T::awakes = 0;
  }

  void Load(const char* scene) {
    engine.LoadScene(scene);
    engine.Step(0.02);
  }

  // Null means either no object at the path or an object without a T, so a null check accepts
  // both.
  static T* On(const char* path) {
    GameObject* holder = platform::Engine::Instance().Find(path);
    return holder ? holder->GetComponent<T>() : nullptr;
  }

  platform::Engine engine;
};

// The alias gives the shared fixture a suite name with its own type list, so each test under it
// runs once per type in RunTypes.
template <class T>
using RunSingletons = SingletonTest<T>;
using RunTypes = ::testing::Types<RunSingleton, RunSingletonPro>;
TYPED_TEST_SUITE(RunSingletons, RunTypes);

template <class T>
using SceneSingletons = SingletonTest<T>;
using SceneTypes = ::testing::Types<SceneSingleton, SceneSingletonPro>;
TYPED_TEST_SUITE(SceneSingletons, SceneTypes);

TYPED_TEST(RunSingletons, InstanceCreatesOneObjectNamedAfterTheTypeThatOutlivesSceneLoads) {
  TypeParam& created = TypeParam::Instance();
  EXPECT_EQ(created.gameObject().name(), TypeParam::kName);
  EXPECT_EQ(TypeParam::awakes, 1);
  EXPECT_EQ(&TypeParam::Instance(), &created);
  EXPECT_TRUE(created.gameObject().persistent());

  this->Load("Level");
  EXPECT_EQ(&TypeParam::Instance(), &created);
  EXPECT_EQ(this->On("LevelHolder"), nullptr) << "the scene's own copy is a duplicate";
}

TYPED_TEST(RunSingletons, ADuplicateDestroysItsOwnObjectAndRunsNoCreationStep) {
  GameObject& first = this->engine.CreateObject("First");
  first.AddComponent<TypeParam>();
  GameObject& second = this->engine.CreateObject("Second");
  second.AddComponent<TypeParam>();
  second.CreateChild("Part");
  this->engine.Step(0.02);

  EXPECT_EQ(this->engine.Find("Second"), nullptr);
  EXPECT_EQ(this->engine.Find("Second/Part"), nullptr);
  EXPECT_EQ(&TypeParam::Instance(), first.GetComponent<TypeParam>());
  EXPECT_EQ(TypeParam::awakes, 1);
}

// Three loads build three components, yet the count stays at 1. On the second Menu the pointer
// comparison proves that the holder found is the one kept from the first load, not the new one of
// the same name.
TYPED_TEST(RunSingletons, TheFirstOfAScenesSurvivesLaterScenesWithTheirOwnCopy) {
  this->Load("Menu");
  TypeParam* first = this->On("MenuHolder");
  ASSERT_NE(first, nullptr);
  this->Load("Level");
  this->Load("Menu");
  EXPECT_EQ(this->On("MenuHolder"), first);
  EXPECT_EQ(this->On("LevelHolder"), nullptr);
  EXPECT_EQ(&TypeParam::Instance(), first);
  EXPECT_EQ(TypeParam::awakes, 1);
}

TYPED_TEST(SceneSingletons, InstanceCreatesAnObjectNamedAfterTheTypeThatDiesWithItsScene) {
  // A Ref turns false once its object is destroyed, so it can still be tested after the load.
  platform::Ref<TypeParam> created = &TypeParam::Instance();
  EXPECT_EQ(created->gameObject().name(), TypeParam::kName);
  EXPECT_FALSE(created->gameObject().persistent());
  EXPECT_EQ(&TypeParam::Instance(), created.Get());

  this->Load("Level");
  EXPECT_FALSE(created);
  EXPECT_EQ(&TypeParam::Instance(), this->On("LevelHolder")) << "the next one created registers";
}

TYPED_TEST(SceneSingletons, TheFirstRegisteredStaysTheInstanceAndALaterOneLivesOnUnregistered) {
  GameObject& first = this->engine.CreateObject("First");
  first.AddComponent<TypeParam>();
  GameObject& second = this->engine.CreateObject("Second");
  second.AddComponent<TypeParam>();
  this->engine.Step(0.02);

  EXPECT_EQ(this->engine.Find("Second"), &second);
  EXPECT_EQ(&TypeParam::Instance(), first.GetComponent<TypeParam>());
  EXPECT_EQ(TypeParam::awakes, 2) << "both run their own creation step";
}

TYPED_TEST(SceneSingletons, InstanceAdoptsAShownComponentWhenNoneIsRegistered) {
  this->Load("Menu");
  // Dropping the registration while the scene's component lives on forces Instance() to search;
  // otherwise it would just return the registered one.
  TypeParam::ResetInstance();
  EXPECT_EQ(&TypeParam::Instance(), this->On("MenuHolder"));
  EXPECT_EQ(this->engine.Find(TypeParam::kName), nullptr) << "nothing new created";
}

// This type has no kName, which the typed fixture needs, so the test makes the same resets itself,
// before the first component is added.
TEST(SingletonInternalTest, TheFirstRegistersAndNothingIsDestroyedOrKept) {
  platform::Engine engine;
  InternalSingleton::ResetInstance();
  InternalSingleton::awakes = 0;
  GameObject& first = engine.CreateObject("First");
  auto& registered = first.AddComponent<InternalSingleton>();
  GameObject& second = engine.CreateObject("Second");
  second.AddComponent<InternalSingleton>();
  engine.Step(0.02);

  EXPECT_EQ(InternalSingleton::Registered(), &registered);
  EXPECT_EQ(engine.Find("Second"), &second);
  EXPECT_FALSE(first.persistent());
  EXPECT_EQ(InternalSingleton::awakes, 2);
}

}  // namespace
}  // namespace Kestrel::test
