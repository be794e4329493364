/*
 * Runs the game in an SDL window and returns the process's exit status. RunPlay first does what
 * needs no window (display check, key bindings, event script), so a bad script ends the run before
 * anything opens. It then brings up SDL, a window and an OpenGL 3.3 context, builds the session,
 * loads the scene and hands over to GameWindow, whose Run result becomes the status. Once SDL is
 * in use, a failed step just returns and SdlWindow's destructor releases whatever had been made.
 */
#include "window/Play.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "console/Session.h"
#include "platform/core/Engine.h"
#include "platform/core/WallClock.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "window/Bindings.h"
#include "window/CanvasRenderer.h"
#include "window/EventScript.h"
#include "window/GameWindow.h"
#include "window/InputMapper.h"

namespace prowler::window {

namespace {

// Keeps SDL, the window and its GL context for the run and releases them in order.
struct SdlWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The context goes before its window, and both before SDL itself. The null checks let this run
  // after a setup that stopped at any step, even a failed SDL_Init, after which SDL_Quit may still
  // be called.
  ~SdlWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// The player's controls file: $XDG_CONFIG_HOME/prowler/controls.cfg, else ~/.config/prowler/controls.cfg.
std::filesystem::path DefaultControlsPath() {
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME, as is an unset one. With neither
  // usable the result is an empty path, which RunPlay takes as no controls file.
  const std::filesystem::path file = std::filesystem::path("prowler") / "controls.cfg";
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && std::filesystem::path(config).is_absolute())
    return config / file;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config" / file;
  return {};
}

std::string DisplayName() {
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY")) return std::string("WAYLAND_DISPLAY=") + wayland;
  if (const char* x = std::getenv("DISPLAY")) return std::string("DISPLAY=") + x;
  return "(SDL_VIDEODRIVER)";
}

bool HasDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& err) {
  if (!HasDisplay()) {
    err << "prowler play: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n";
    return kNoDisplayStatus;
  }
  // A default controls file that doesn't exist is skipped silently, while one named in the options
  // goes to ApplyFile without that check. Problems in either are printed and the run goes on.
  Bindings bindings = Bindings::Defaults();
  std::vector<std::string> problems;
  if (options.controlsFile) {
    bindings.ApplyFile(*options.controlsFile, problems);
  } else if (const std::filesystem::path file = DefaultControlsPath(); !file.empty() && std::filesystem::exists(file)) {
    bindings.ApplyFile(file, problems);
  }
  for (const std::string& problem : problems) err << "prowler play: " << problem << " (default kept)\n";

  std::optional<EventScript> script;
  if (options.events) {
    std::string error;
    script = EventScript::Read(*options.events, error);
    if (!error.empty()) {
      err << "prowler play: " << error << "\n";
      return 1;
    }
  }

  // Declared ahead of the session and everything drawn with OpenGL, so it is destroyed after them
  // and the context outlives them.
  SdlWindow sdl;
  // Only a real display: SDL would otherwise fall back to drawing off screen, unseen.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    err << "prowler play: cannot open the display " << DisplayName() << ": " << SDL_GetError() << "\n";
    return kNoDisplayStatus;
  }
  // These attributes act on windows and contexts created later, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  sdl.window = SDL_CreateWindow("Prowler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    err << "prowler play: OpenGL 3.3 is not available: cannot create a window: " << SDL_GetError() << "\n";
    return kNoDisplayStatus;
  }
  sdl.context = SDL_GL_CreateContext(sdl.window);
  int major = 0;
  int minor = 0;
  if (sdl.context) {
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
  }
  // Folds the version into one number: 3.2 gives 32 and is refused, 4.1 gives 41 and passes.
  if (!sdl.context || major * 10 + minor < 33) {
    err << "prowler play: OpenGL 3.3 is not available: " << (sdl.context ? "the driver offers less" : SDL_GetError())
        << "\n";
    return kNoDisplayStatus;
  }
  // Frames at the display's rate; a scripted run goes as fast as it can.
  SDL_GL_SetSwapInterval(options.frames ? 0 : 1);

  console::SessionOptions sessionOptions;
  sessionOptions.dataDir = options.dataDir;
  sessionOptions.prefsFile = options.prefsFile ? *options.prefsFile : platform::DefaultPreferencePath();
  sessionOptions.echoLog = true;
  console::Session session(sessionOptions);
  for (const std::string& problem : session.prefsProblems()) err << "prowler play: " << problem << "\n";
  session.engine().SetClock(std::make_unique<platform::SystemWallClock>());

  std::string fontProblem;
  int status = 0;
  {
    auto canvas = std::make_unique<CanvasRenderer>(options.font, fontProblem);
    if (!fontProblem.empty()) err << "prowler play: " << fontProblem << "\n";
    IMGUI_CHECKVERSION();
    // The ImGui context must exist before GetIO and the two backends are used, and the backends
    // must shut down before it is destroyed. All of it happens while the window and its GL context
    // are alive.
    ImGui::CreateContext();
    // Keeps ImGui from reading or writing its imgui.ini layout file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(sdl.window, sdl.context);
    ImGui_ImplOpenGL3_Init("#version 330 core");

    if (options.scene) {
      const std::filesystem::path scene(*options.scene);
      // A .json scene is resolved against the current directory, so levels/a.json from /home
      // becomes /home/levels/a.json; any other text is passed on as a scene name.
      session.engine().LoadScene(scene.extension() == ".json" ? std::filesystem::absolute(scene).string() : *options.scene);
    } else {
      session.engine().LoadScene(0);
    }
    GameWindow window(options, sdl.window, session.engine(), InputMapper(std::move(bindings)),
                      sessionOptions.prefsFile->parent_path(), err);
    status = window.Run(std::move(canvas), script ? &*script : nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  return status;
}

}  // namespace prowler::window
