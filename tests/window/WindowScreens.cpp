// The window as a player sees it: `prowler play` runs under a virtual display, scripted input goes
// through the window's event queue, and the checks read pixels of the screenshots it writes.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 960 x 540 is half the canvas's reference screen: canvas point (x, y) is pixel
// (480 + x / 2, 270 - y / 2) from the top-left.
constexpr const char* kSize = "960x540";

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class Picture {
 public:
  explicit Picture(const fs::path& file) {
    int channels = 0;
    data_ = stbi_load(file.c_str(), &width_, &height_, &channels, 3);
  }
  ~Picture() { stbi_image_free(data_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  [[nodiscard]] bool loaded() const { return data_ != nullptr; }
  [[nodiscard]] Rgb At(int x, int y) const {
    const unsigned char* p = data_ + (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {p[0], p[1], p[2]};
  }
  // How many pixels of the box [x0, x1) x [y0, y1) match.
  [[nodiscard]] int Count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& match) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += match(At(x, y)) ? 1 : 0;
    return n;
  }
  // The mean row of the matching pixels right of column x0, or -1 when none matches.
  [[nodiscard]] double MeanRow(const std::function<bool(Rgb)>& match, int x0 = 0) const {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = x0; x < width_; ++x)
        if (match(At(x, y))) {
          sum += y;
          ++n;
        }
    return n ? sum / n : -1.0;
  }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  unsigned char* data_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

bool Near(Rgb c, Rgb want, int tolerance = 4) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance;
}
bool TextWhite(Rgb c) { return c.r > 190 && c.g > 190 && c.b > 190; }
bool CarBlue(Rgb c) { return c.r < 110 && c.b > c.r + 90; }  // not the sky (140, 178, 217)
bool PanelRed(Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; }

struct Outcome {
  int status = -1;
  std::string errors;
};

class WindowTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("prowler-window-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }

  // `prowler play` with a fresh preference file in the test's folder; `environment` goes in front.
  Outcome Play(const std::string& arguments, const std::string& environment = "") {
    const fs::path errors = dir / "stderr.txt";
    // The test's own folder stands for the player's configuration: no controls file unless written.
    const std::string command = "XDG_CONFIG_HOME='" + dir.string() + "' " + environment + " '" PROWLER_BINARY "' play --data '" PROWLER_DATA_DIR "' --prefs '" +
                                (dir / "prefs.sqlite3").string() + "' --size " + kSize + " " + arguments + " >/dev/null 2>'" +
                                errors.string() + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
  }

  static std::string Fixture() { return std::string("'") + PROWLER_TEST_DIR + "/window/window.scene.json'"; }
};

// A story level opens with the objective dialog: its panel colour fills its rectangle, its title
// is drawn in white, and a click on Start (let go inside the button) closes it through the button's
// own click.
TEST_F(WindowTest, ObjectiveDialogShowsPanelAndTitleAndStartClosesIt) {
  // The tutorial is passed, so the level waits at its objective for the player.
  const fs::path setup = Write("setup.scenario", "prefs set int DemoMission 1\nprefs set int MaxStory 1\n");
  const std::string prepare = "'" PROWLER_BINARY "' script --prefs '" + (dir / "prefs.sqlite3").string() + "' '" +
                              setup.string() + "' >/dev/null";
  ASSERT_EQ(std::system(prepare.c_str()), 0);
  // The level fades in from black over its first seconds; the dialog waits for Start.
  const fs::path events = Write("click.events",
                                "280 screenshot " + (dir / "before.png").string() +
                                    "\n282 mouse down 480 340\n284 mouse up 482 338\n");
  const Outcome run = Play("--frames 300 --screenshot '" + (dir / "after.png").string() + "' --events '" +
                       events.string() + "' GamePlay");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Picture before(dir / "before.png");
  const Picture after(dir / "after.png");
  ASSERT_TRUE(before.loaded() && after.loaded());
  ASSERT_EQ(before.width(), 960);

  // The panel: 900 x 460 canvas pixels about the centre, colour (0.08, 0.12, 0.2).
  const Rgb panel{20, 31, 51};
  for (auto [x, y] : {std::pair{262, 160}, std::pair{698, 160}, std::pair{262, 380}, std::pair{698, 380}, std::pair{350, 300}})
    EXPECT_TRUE(Near(before.At(x, y), panel)) << x << "," << y;
  EXPECT_FALSE(Near(before.At(250, 150), panel));  // just outside its corner
  // "Mission" at canvas (0, 150), and the objective text below it.
  EXPECT_GT(before.Count(430, 184, 530, 206, TextWhite), 30);
  EXPECT_EQ(before.Count(262, 160, 420, 180, TextWhite), 0);

  EXPECT_EQ(after.Count(262, 160, 698, 380, [&](Rgb c) { return Near(c, panel); }), 0);
}

// The throttle held from the start, on the keyboard, a gamepad or the on-screen stick dragged with
// the mouse, drives the car up the screen (its forward); a window that loses the focus, or is
// minimised, holds the game: the car, rolling until then, stays put.
TEST_F(WindowTest, HeldThrottleDrivesTheCarAndALostFocusOrMinimisedWindowHoldsIt) {
  struct Case {
    const char* name;
    const char* drive;       // event lines
    const char* holdAction;  // at frame 60, or nothing
    bool moves;
  };
  const Case cases[] = {
      {"keyboard", "1 key down Up", nullptr, true},
      {"gamepad trigger", "1 pad axis righttrigger 1", nullptr, true},
      // The on-screen stick at canvas (-700, -300), pixel (130, 420), dragged its full range up once
      // the scene is on screen.
      {"on-screen stick", "3 mouse down 130 420\n4 mouse move 130 300", nullptr, true},
      {"focus lost", "1 key down Up", "focus lost", false},
      {"minimised", "1 pad axis lefty -1", "minimise", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string script = std::string(c.drive) + "\n70 screenshot " + (dir / "a.png").string() + "\n";
    if (c.holdAction) script += std::string("60 ") + c.holdAction + "\n";
    const fs::path events = Write("drive.events", script);
    const Outcome run = Play("--frames 150 --screenshot '" + (dir / "b.png").string() + "' --events '" + events.string() +
                             "' " + Fixture());
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("unknown"), std::string::npos) << run.errors;
    const Picture a(dir / "a.png");
    const Picture b(dir / "b.png");
    ASSERT_TRUE(a.loaded() && b.loaded());
    const double rowA = a.MeanRow(CarBlue);
    const double rowB = b.MeanRow(CarBlue);
    ASSERT_GT(rowA, 0.0) << "no car in the first picture";
    ASSERT_GT(rowB, 0.0) << "no car in the second picture";
    if (c.moves) {
      EXPECT_LT(rowB, rowA - 20.0);
    } else {
      EXPECT_LT(rowA, 380.0);  // it had rolled off its start (row 390, 10 m below the camera) first
      EXPECT_NEAR(rowB, rowA, 0.5);
    }
  }
}

// Escape is the back key: let go, it reaches the game's menu script, which shows its exit panel
// (red, 400 x 200 canvas pixels at (600, 300)).
TEST_F(WindowTest, TheBackKeyReachesTheGameThroughTheControlsTable) {
  const fs::path events = Write("back.events", "5 screenshot " + (dir / "before.png").string() +
                                                   "\n10 key down Escape\n12 key up Escape\n");
  const Outcome run = Play("--frames 20 --screenshot '" + (dir / "after.png").string() + "' --events '" + events.string() +
                       "' " + Fixture());
  ASSERT_EQ(run.status, 0) << run.errors;
  const Picture before(dir / "before.png");
  const Picture after(dir / "after.png");
  ASSERT_TRUE(before.loaded() && after.loaded());
  EXPECT_EQ(before.Count(690, 80, 870, 160, PanelRed), 0);
  EXPECT_EQ(after.Count(690, 80, 870, 160, PanelRed), 180 * 80);

  // Bound elsewhere by the player's controls file (where it is looked for without --controls),
  // Escape no longer reaches the game.
  fs::create_directories(dir / "prowler");
  Write("prowler/controls.cfg", "key:Escape = none\nkey:Backspace = key:Escape\n");
  const Outcome rebound = Play("--frames 20 --screenshot '" + (dir / "rebound.png").string() + "' --events '" +
                               events.string() + "' " + Fixture());
  ASSERT_EQ(rebound.status, 0) << rebound.errors;
  const Picture unbound(dir / "rebound.png");
  ASSERT_TRUE(unbound.loaded());
  EXPECT_EQ(unbound.Count(690, 80, 870, 160, PanelRed), 0);
}

// The inspector, driven by the pointer and keys: open the canvas in the scene tree, select the
// hidden exit panel, show it, retype its colour, then pause the game while the car drives. The
// inspector's widgets stand where Dear ImGui lays them out in its default font: the tree's rows
// 17 pixels apart from y 102, the selected object's flags from y 338, its first field at y 407.
TEST_F(WindowTest, InspectorShowsAndEditsTheSelectedObjectAndPausesTheGame) {
  std::ostringstream script;
  auto click = [&](int frame, int x, int y) {
    script << frame << " mouse move " << x << " " << y << "\n"
           << frame + 2 << " mouse down " << x << " " << y << "\n"
           << frame + 3 << " mouse up " << x << " " << y << "\n";
  };
  script << "1 key down Up\n";
  click(10, 37, 187);  // the arrow of Canvas, the sixth root
  click(20, 70, 238);  // ExitBG, its third child
  click(30, 27, 338);  // the object's active flag
  script << "40 screenshot " << (dir / "shown.png").string() << "\n";
  click(42, 200, 407);  // the Image's colour
  script << "50 key down End\n51 key up End\n";
  int frame = 52;
  for (int i = 0; i < 14; ++i, frame += 2) script << frame << " key down Backspace\n" << frame + 1 << " key up Backspace\n";
  script << frame << " text 0.1 0.8 0.2 1\n" << frame + 2 << " key down Return\n" << frame + 3 << " key up Return\n";
  click(90, 27, 69);  // pause
  script << "100 screenshot " << (dir / "paused.png").string() << "\n";
  const fs::path events = Write("inspector.events", script.str());
  const Outcome run = Play("--inspector --frames 180 --screenshot '" + (dir / "later.png").string() + "' --events '" +
                           events.string() + "' " + Fixture());
  ASSERT_EQ(run.status, 0) << run.errors;
  const Picture shown(dir / "shown.png");
  const Picture paused(dir / "paused.png");
  const Picture later(dir / "later.png");
  ASSERT_TRUE(shown.loaded() && paused.loaded() && later.loaded());
  auto green = [](Rgb c) { return c.g > 180 && c.r < 60 && c.b < 80; };
  EXPECT_EQ(shown.Count(690, 80, 870, 160, PanelRed), 180 * 80);
  EXPECT_EQ(paused.Count(690, 80, 870, 160, green), 180 * 80);
  // Paused from frame 93: the car, driving until then, stands still; the inspector still draws.
  // Right of the inspector, whose check marks are blue too.
  const double rowPaused = paused.MeanRow(CarBlue, 440);
  ASSERT_GT(rowPaused, 0.0);
  EXPECT_LT(rowPaused, 380.0);
  EXPECT_NEAR(later.MeanRow(CarBlue, 440), rowPaused, 0.5);
}

// The screenshot key writes a PNG beside the preferences; the game's own quit (the menu's exit
// button) ends the run at once and cleanly, its requests in the journal's JSON lines.
TEST_F(WindowTest, ScreenshotKeyAndTheGamesQuit) {
  // The quit button at canvas (600, -300).
  const fs::path events = Write("quit.events", "3 key down F12\n4 key up F12\n6 mouse down 780 420\n7 mouse up 780 420\n");
  const Outcome run = Play("--frames 600 --screenshot '" + (dir / "never.png").string() + "' --events '" +
                           events.string() + "' " + Fixture());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(fs::exists(dir / "never.png"));  // the run ended long before its last frame
  std::vector<fs::path> shots;
  for (const auto& entry : fs::directory_iterator(dir / "screenshots")) shots.push_back(entry.path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].extension(), ".png");
  const Picture shot(shots[0]);
  EXPECT_TRUE(shot.loaded() && shot.width() == 960 && shot.height() == 540);
  std::ifstream journal(dir / "journal.jsonl");
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(journal, line)) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  // The sixth frame's unscaled time, a sum of sixtieths.
  EXPECT_TRUE(lines.back().starts_with(R"({"channel":"device","line":"quit","time":0.09999)")) << lines.back();
}

// What is missing (a display, OpenGL 3.3) is named in one message, a scene that does not load ends
// the run with its fault; a broken controls file or font leaves the defaults.
TEST_F(WindowTest, MissingDisplayFontOrBadControlsAreReportedClearly) {
  const Outcome noDisplay = Play("--frames 1 " + Fixture(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(noDisplay.status, 2);
  EXPECT_EQ(noDisplay.errors,
            "prowler play: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n");

  const Outcome deadDisplay = Play("--frames 1 " + Fixture(), "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:7777");
  EXPECT_EQ(deadDisplay.status, 2);
  EXPECT_TRUE(deadDisplay.errors.starts_with("prowler play: cannot open the display DISPLAY=:7777: ")) << deadDisplay.errors;
  EXPECT_EQ(std::count(deadDisplay.errors.begin(), deadDisplay.errors.end(), '\n'), 1) << deadDisplay.errors;

  // Mesa offering OpenGL 3.0 at most stands for an old driver.
  const Outcome oldGl = Play("--frames 1 " + Fixture(), "env MESA_GL_VERSION_OVERRIDE=3.0");
  EXPECT_EQ(oldGl.status, 2);
  EXPECT_TRUE(oldGl.errors.starts_with("prowler play: OpenGL 3.3 is not available: ")) << oldGl.errors;
  EXPECT_EQ(std::count(oldGl.errors.begin(), oldGl.errors.end(), '\n'), 1) << oldGl.errors;

  const Outcome noScene = Play("--frames 5 NoSuchScene");
  EXPECT_EQ(noScene.status, 1);
  EXPECT_NE(noScene.errors.find("prowler play: cannot start: no scene \"NoSuchScene\""), std::string::npos)
      << noScene.errors;

  const fs::path controls = Write("controls.cfg", "key:W = axis:Vertical:1\nkey:S = throttle\n");
  const Outcome badControls = Play("--frames 1 --controls '" + controls.string() + "' " + Fixture());
  EXPECT_EQ(badControls.status, 0);
  EXPECT_NE(badControls.errors.find(controls.string() + ":2: target \"throttle\" is not KIND:NAME (default kept)"),
            std::string::npos)
      << badControls.errors;

  const Outcome noFont = Play("--frames 1 --font /nonexistent/Font.ttf " + Fixture());
  EXPECT_EQ(noFont.status, 0);
  EXPECT_NE(noFont.errors.find("/nonexistent/Font.ttf: cannot open the font"), std::string::npos) << noFont.errors;
}

}  // namespace
