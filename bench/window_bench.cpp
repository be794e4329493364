// Frame time of the full gameplay scene, a story mission under way: headless (the engine's step alone) beside the window's
// (step, 3D view, canvas and the finished picture) under whatever OpenGL the display offers; run
// with LIBGL_ALWAYS_SOFTWARE=1 (and under xvfb-run without a display) for Mesa's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "console/Session.h"
#include "platform/ui/Button.h"
#include "window/CanvasLayout.h"
#include "window/CanvasRenderer.h"
#include "window/Gl.h"
#include "window/Play.h"
#include "window/SceneRenderer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 300;  // past the level's fade-in, to the objective dialog
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::unique_ptr<prowler::console::Session> GamePlay() {
  prowler::console::SessionOptions options;
  options.dataDir = PROWLER_DATA_DIR;
  auto session = std::make_unique<prowler::console::Session>(options);
  session->engine().prefs().SetInt("DemoMission", 1);
  session->engine().prefs().SetInt("MaxStory", 1);
  session->engine().LoadScene("GamePlay");
  session->Step(kWarmUpFrames);
  // The player starts the mission: the level runs from here on.
  if (auto* start = session->engine().FindPath("Canvas/ObjectiveDLG/StartBtn"))
    if (auto* button = start->GetComponent<platform::Button>()) button->Click();
  session->Step(60);
  return session;
}

void BM_HeadlessFrame(benchmark::State& state) {
  auto session = GamePlay();
  for (auto _ : state) session->engine().Step(kFrame);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_WindowFrame(benchmark::State& state) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    state.SkipWithError((std::string("no OpenGL 3.3: ") + SDL_GetError()).c_str());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return;
  }
  SDL_GL_SetSwapInterval(0);
  {
    auto session = GamePlay();
    std::string fontProblem;
    prowler::window::SceneRenderer scene;
    prowler::window::CanvasRenderer canvas(prowler::window::kDefaultFont, fontProblem);
    const glm::ivec2 size(kWidth, kHeight);
    for (auto _ : state) {
      session->engine().Step(kFrame);
      scene.Draw(session->engine(), size);
      const auto items = prowler::window::LayOutCanvases(session->engine(), prowler::window::CanvasView{glm::vec2(size)});
      canvas.Draw(items, size, nullptr);
      glFinish();
      SDL_GL_SwapWindow(window);
    }
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
