/*
 * Tests the manager that switches character modes and the mode UI that follows it, against a scene
 * loaded through a script driver. Selecting a mode sets it, raises the static OnModeChange event,
 * and only then moves the hero if the mode calls for it, with a fade panel shown over the change.
 * The tests read results from scene objects, the event and the log. The event and the demo flag
 * are reached without an instance, so tests set the flag themselves and drop their own
 * subscriptions.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "player/CharacterUIMode.h"
#include "player/FTPSManager.h"
#include "state/GameConstants.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

// The mode fixture scene, loaded: hero at (10, 0, 10), its spawn point at (5, 0, 5), the mode
// still at its scene value Default.
class CharacterModesTest : public ::testing::Test {
 protected:
  CharacterModesTest() { Load(); }
  // The event is static and outlives the fixture, whose lambdas capture this and locals, so its
  // subscriptions must go before the object does.
  ~CharacterModesTest() override { FTPSManager::OnModeChange.UnsubscribeAll(this); }

  void Load() { EXPECT_EQ(Run("restart\nload modes.scene.json\n"), ""); }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  // The path must exist, as the result is dereferenced at once. Being looked up on each call,
  // objects are still found after Load has replaced the scene.
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  FTPSManager& manager() { return *Object("ControllerManager").GetComponent<FTPSManager>(); }
  CharacterUIMode& ui() { return *Object("ControllerUI").GetComponent<CharacterUIMode>(); }
  platform::GameObject& hero() { return *manager().TPS; }

  [[nodiscard]] std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const std::string& line : engine().log().Lines())
      if (line.starts_with("error: ")) errors.push_back(line);
    return errors;
  }

  // Being a member, the driver is built before the constructor body runs Load and destroyed after
  // the destructor body.
  prowler::test::ScriptDriver driver{{.folder = "player", .scriptName = "modes.scenario"}};
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// What a subscriber saw when the event reached it.
struct Notice {
  CharacterMode raised;
  CharacterMode modeThen;
  glm::vec3 heroThen;
  bool heroShownThen;
};

TEST_F(CharacterModesTest, EverySelectionFadesAndTellsSubscribersBeforeMovingAnything) {
  struct SelectionCase {
    const char* name;
    CharacterMode requested;
    std::vector<CharacterMode> raised;
    std::size_t fades;
    CharacterMode modeAfter;
    glm::vec3 heroAfter;
  };
  const glm::vec3 start{10.0f, 0.0f, 10.0f};
  const glm::vec3 spawn{5.0f, 0.0f, 5.0f};
  const glm::vec3 getInAtCarSpawn{21.5f, 0.0f, -0.5f};
  // The hero ends at its spawn point for TPS, where it stood for FPS, and at a third position for
  // PCAR. Default raises two events and starts two fades, one pass for itself and one for TPS.
  const SelectionCase cases[] = {
      {"on foot", CharacterMode::TPS, {CharacterMode::TPS}, 1, CharacterMode::TPS, spawn},
      {"first person", CharacterMode::FPS, {CharacterMode::FPS}, 1, CharacterMode::FPS, start},
      {"at the wheel", CharacterMode::PCAR, {CharacterMode::PCAR}, 1, CharacterMode::PCAR, getInAtCarSpawn},
      {"Default runs a TPS pass", CharacterMode::Default, {CharacterMode::Default, CharacterMode::TPS}, 2,
       CharacterMode::TPS, spawn},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    std::vector<Notice> notices;
    FTPSManager::OnModeChange.Subscribe(this, [&](CharacterMode m) {
      notices.push_back({m, manager().Mode, hero().transform().position(), hero().activeSelf()});
    });
    const std::size_t routinesBefore = engine().routines().suspendedCount();

    manager().SelectMode(c.requested);

    EXPECT_EQ(engine().routines().suspendedCount() - routinesBefore, c.fades);
    ASSERT_EQ(notices.size(), c.raised.size());
    for (std::size_t i = 0; i < notices.size(); ++i) {
      EXPECT_EQ(notices[i].raised, c.raised[i]);
      EXPECT_EQ(notices[i].modeThen, c.raised[i]);
      // The hero must still stand at (10, 0, 10) and be shown when a subscriber is called, even
      // where the case later moves it; Mode, by contrast, already holds the raised value.
      ExpectNear(notices[i].heroThen, start);
      EXPECT_TRUE(notices[i].heroShownThen);
    }
    EXPECT_EQ(manager().Mode, c.modeAfter);
    EXPECT_EQ(manager().PrevMode, CharacterMode::Default);
    ExpectNear(hero().transform().position(), c.heroAfter);
    EXPECT_EQ(Run("expect shown Canvas/Fade = true\nexpect color Canvas/Fade = \"0 0 0 1\"\n"), "");
    // The lambda refers to notices, which ends with this iteration, so it must not stay subscribed
    // into the next.
    FTPSManager::OnModeChange.UnsubscribeAll(this);
  }
}

TEST_F(CharacterModesTest, TheModeFadeGoesClearOverFourSeconds) {
  platform::Image& panel = *Object("Canvas/Fade").GetComponent<platform::Image>();
  manager().SelectMode(CharacterMode::TPS);
  // A selection leaves the panel at alpha 1; 2 s later about half remains, and after 0.5 s more
  // the panel object itself is inactive.
  EXPECT_EQ(Run("run 2\n"), "");
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_NEAR(panel.color.w, 0.5f, 0.01f);
  EXPECT_EQ(Run("run 0.5\n"), "");
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(CharacterModesTest, ASelectionReleasesTheStickAndFire) {
  platform::Input& input = engine().input();
  input.SetAxis("Horizontal", 0.7f);
  input.SetAxis("Vertical", -1.0f);
  input.SetButton("Fire", true);
  EXPECT_EQ(Run("step\n"), "");
  ASSERT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.7f);
  ASSERT_TRUE(input.GetButton("Fire"));

  manager().SelectMode(CharacterMode::FPS);
  EXPECT_EQ(Run("step\n"), "");
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
  EXPECT_FALSE(input.GetButton("Fire"));
}

// Other text falls back to PCAR: the match is case-sensitive and does not trim, so tps and a TPS
// with a trailing space both select it. The scene is not reloaded between cases, so these two also
// have to switch away from FPS and TPS.
TEST_F(CharacterModesTest, OnlyTheExactNamesFPSAndTPSSelectOnFootModes) {
  const struct {
    const char* text;
    CharacterMode selected;
  } cases[] = {
      {"PCAR", CharacterMode::PCAR}, {"", CharacterMode::PCAR},  {"fps", CharacterMode::PCAR},
      {"FPS", CharacterMode::FPS},   {"tps", CharacterMode::PCAR}, {"TPS", CharacterMode::TPS},
      {"TPS ", CharacterMode::PCAR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    manager().ChangeCharacterMode(c.text);
    EXPECT_EQ(manager().Mode, c.selected);
  }
}

TEST_F(CharacterModesTest, PlacingThePlayerReportsAnUnsetSpawnPoint) {
  const struct {
    const char* name;
    bool playerPointSet;
    bool carPointSet;
    glm::vec3 heroAfter;
    std::vector<std::string> errors;
  } cases[] = {
      {"both set", true, true, {5.0f, 0.0f, 5.0f}, {}},
      {"hero point unset", false, true, {10.0f, 0.0f, 10.0f},
       {"error: FTPSManager: PlayerSpwanPoint is not set; the hero stays where it is"}},
      {"car point unset", true, false, {5.0f, 0.0f, 5.0f},
       {"error: FTPSManager: CarSpwarnPoint is not set; the car stays where it is"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    if (!c.playerPointSet) manager().PlayerSpwanPoint.Reset();
    if (!c.carPointSet) manager().CarSpwarnPoint.Reset();
    engine().log().Clear();
    manager().SetPlayerToSpawnPoints();
    // An unset point costs its own move: without the hero point the hero stays at (10, 0, 10), and
    // without the car point it still goes to (5, 0, 5).
    ExpectNear(hero().transform().position(), c.heroAfter);
    EXPECT_EQ(ErrorLines(), c.errors);
  }
}

TEST_F(CharacterModesTest, WithoutACarSpawnPointTheFirstDriveLeavesTheCarWhereItStands) {
  manager().CarSpwarnPoint.Reset();
  manager().SelectMode(CharacterMode::PCAR);
  // The missing point costs just the placement: the car keeps its (0, 0, -10) and still changes to
  // Driving.
  ExpectNear(Object("Cars/Car0").transform().position(), {0.0f, 0.0f, -10.0f});
  EXPECT_EQ(Run("expect field Cars/Car0 Prowler::Car.State = Driving\n"), "");
}

TEST_F(CharacterModesTest, WithoutAHeroReferenceTheObjectTaggedPlayerIsTheHero) {
  platform::GameObject& tagged = Object("Hero");
  manager().TPS.Reset();
  manager().SelectMode(CharacterMode::TPS);
  // The selection also stores the object it found back in TPS, so later calls have a hero again.
  EXPECT_EQ(manager().TPS.Get(), &tagged);
  ExpectNear(tagged.transform().position(), {5.0f, 0.0f, 5.0f});
}

// The control sets and buttons a mode switch shows; Keep means the switch leaves it as it was.
enum class Cell { Shown, Hidden, Keep };

TEST_F(CharacterModesTest, TheModeUiShowsTheModesControlsAndLeavesTheDemoButtonsAlone) {
  using enum Cell;
  constexpr std::array<std::string_view, 7> kPaths = {
      "ControllerUI/TPS_UI",    "ControllerUI/FPS_UI",    "ControllerUI/PCAR_UI",     "ControllerUI/FPSButton",
      "ControllerUI/TPSButton", "ControllerUI/PCARButton", "ControllerUI/EndCARButton"};
  // The cells follow the order of kPaths. In a demo one button per on-foot or driving mode turns
  // to Keep: FPSButton for TPS, TPSButton for FPS and EndCARButton for PCAR. Default changes
  // nothing in either case.
  const struct {
    CharacterMode mode;
    const char* name;
    bool demo;
    std::array<Cell, 7> cells;
  } cases[] = {
      {CharacterMode::TPS, "TPS", false, {Shown, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden}},
      {CharacterMode::TPS, "TPS", true, {Shown, Hidden, Hidden, Keep, Hidden, Hidden, Hidden}},
      {CharacterMode::FPS, "FPS", false, {Hidden, Shown, Hidden, Hidden, Shown, Hidden, Hidden}},
      {CharacterMode::FPS, "FPS", true, {Hidden, Shown, Hidden, Hidden, Keep, Hidden, Hidden}},
      {CharacterMode::PCAR, "PCAR", false, {Hidden, Hidden, Shown, Hidden, Hidden, Hidden, Shown}},
      {CharacterMode::PCAR, "PCAR", true, {Hidden, Hidden, Shown, Hidden, Hidden, Hidden, Keep}},
      {CharacterMode::Default, "Default", false, {Keep, Keep, Keep, Keep, Keep, Keep, Keep}},
      {CharacterMode::Default, "Default", true, {Keep, Keep, Keep, Keep, Keep, Keep, Keep}},
  };
  for (const auto& c : cases) {
    // Both starting states are needed, because Keep can be told from Shown or Hidden only by
    // seeing the result follow the start: a Keep button must end shown in one pass and hidden in
    // the other.
    for (const bool before : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.name << (c.demo ? " in demo" : "")
                                        << (before ? ", all shown before" : ", all hidden before"));
      GameConstants::DemoMissionPlaying = c.demo;
      for (std::string_view path : kPaths) Object(path).SetActive(before);
      engine().log().Clear();

      ui().ChangeUI(c.mode);

      EXPECT_EQ(ui().Mode, c.mode);
      ASSERT_FALSE(engine().log().Lines().empty());
      EXPECT_EQ(engine().log().Lines().back(), std::string("Change UI :") + c.name);
      for (std::size_t i = 0; i < kPaths.size(); ++i) {
        const bool expected = c.cells[i] == Keep ? before : c.cells[i] == Shown;
        EXPECT_EQ(Object(kPaths[i]).activeSelf(), expected) << kPaths[i];
      }
    }
  }
}

TEST_F(CharacterModesTest, ChangeCurrentUiReappliesTheStoredMode) {
  ui().Mode = CharacterMode::FPS;
  ui().ChangeCurrentUi();
  EXPECT_TRUE(Object("ControllerUI/FPS_UI").activeSelf());
  EXPECT_FALSE(Object("ControllerUI/TPS_UI").activeSelf());
}

TEST_F(CharacterModesTest, TheModeUiFollowsModeChangesOnlyWhileShown) {
  EXPECT_EQ(FTPSManager::OnModeChange.size(), 1U);
  manager().SelectMode(CharacterMode::PCAR);
  EXPECT_EQ(ui().Mode, CharacterMode::PCAR);

  // Hiding the object ends its subscription, so the next selection leaves both its Mode and its
  // visible controls at PCAR; showing it again subscribes it anew.
  Object("ControllerUI").SetActive(false);
  EXPECT_TRUE(FTPSManager::OnModeChange.empty());
  manager().SelectMode(CharacterMode::TPS);
  EXPECT_EQ(ui().Mode, CharacterMode::PCAR);
  EXPECT_TRUE(Object("ControllerUI/PCAR_UI").activeSelf());

  Object("ControllerUI").SetActive(true);
  manager().SelectMode(CharacterMode::FPS);
  EXPECT_EQ(ui().Mode, CharacterMode::FPS);

  engine().Destroy(Object("ControllerUI"));
  // Destruction has taken effect once this step is over, after which ui() has no object to find.
  // Selecting a mode must still work with no subscribers.
  EXPECT_EQ(Run("step\n"), "");
  EXPECT_TRUE(FTPSManager::OnModeChange.empty());
  manager().SelectMode(CharacterMode::TPS);
  EXPECT_EQ(manager().Mode, CharacterMode::TPS);
}

TEST_F(CharacterModesTest, DuringTheDemoTheCarButtonRequestsRaiseHooksInstead) {
  enum class Request { CarIn, CarOut, Hide };
  // Outside the demo a request switches the two buttons; during it the buttons stay as they were
  // and one hook is raised instead. Hiding both acts the same either way and raises nothing.
  const struct {
    const char* name;
    Request request;
    bool demo;
    bool getInShown;
    bool getOutShown;
    int inRaised;
    int outRaised;
  } cases[] = {
      {"get-in button", Request::CarIn, false, true, false, 0, 0},
      {"get-in button in demo", Request::CarIn, true, false, true, 1, 0},
      {"get-out button", Request::CarOut, false, false, true, 0, 0},
      {"get-out button in demo", Request::CarOut, true, true, false, 0, 1},
      {"hide both", Request::Hide, false, false, false, 0, 0},
      {"hide both in demo", Request::Hide, true, false, false, 0, 0},
  };
  int inRaised = 0;
  int outRaised = 0;
  ui().OnCARInDisplay.AddListener([&inRaised] { ++inRaised; });
  ui().OnCarOutDisplay.AddListener([&outRaised] { ++outRaised; });
  platform::GameObject& getIn = Object("ControllerUI/PCARButton");
  platform::GameObject& getOut = Object("ControllerUI/EndCARButton");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameConstants::DemoMissionPlaying = c.demo;
    inRaised = outRaised = 0;
    // Each request starts from the state that shows whether it changed anything.
    getIn.SetActive(c.request == Request::CarOut || c.request == Request::Hide);
    // CarIn starts with get-in hidden and get-out shown, CarOut with the reverse, Hide with both
    // shown, so a request that acts is visible: for CarIn, (hidden, shown) becomes (shown,
    // hidden), and in the demo it stays (hidden, shown).
    getOut.SetActive(c.request != Request::CarOut);
    switch (c.request) {
      case Request::CarIn: ui().ShowCarInButton(); break;
      case Request::CarOut: ui().ShowCarOutButton(); break;
      case Request::Hide: ui().HideCarButtons(); break;
    }
    EXPECT_EQ(getIn.activeSelf(), c.getInShown);
    EXPECT_EQ(getOut.activeSelf(), c.getOutShown);
    EXPECT_EQ(inRaised, c.inRaised);
    EXPECT_EQ(outRaised, c.outRaised);
  }
}

}  // namespace
}  // namespace Prowler::test
