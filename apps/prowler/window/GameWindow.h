#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "window/CanvasLayout.h"
#include "window/InputMapper.h"
#include "window/Inspector.h"
#include "window/JournalLines.h"

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace prowler::window {

struct PlayOptions;
struct ScriptedAction;
class EventScript;
class SceneRenderer;
class CanvasRenderer;

// The game's window once SDL and OpenGL are up: the frame loop, the controls, the canvas's pointer,
// the inspector, screenshots and the journal. Scripted input (EventScript) goes into SDL's own
// queue, so it takes the player's path.
class GameWindow {
 public:
  GameWindow(const PlayOptions& options, SDL_Window* window, platform::Engine& engine, InputMapper mapper,
             std::filesystem::path dataFolder, std::ostream& err);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Plays until the window closes, the game quits or the scripted frames run out; the exit status.

  int Run(std::unique_ptr<CanvasRenderer> canvas, const EventScript* script);

 private:
  void HandleEvent(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleWindowEvent(const SDL_WindowEvent& window);
  void Control(std::string_view source, float value);
  void RunCommand(std::string_view command);
  void PointerDown(glm::vec2 point);
  void PointerMove(glm::vec2 point);
  void PointerUp(glm::vec2 point);
  void LoseFocus();
  void PushScripted(const ScriptedAction& action);
  void Render(glm::ivec2 drawable);
  [[nodiscard]] glm::vec2 ToEngine(int x, int y) const;
  [[nodiscard]] bool Held() const;
  [[nodiscard]] glm::ivec2 Drawable() const;

  const PlayOptions& options_;
  SDL_Window* window_;
  platform::Engine& engine_;
  InputMapper mapper_;
  std::filesystem::path dataFolder_;  // beside the preference file: screenshots, the journal
  std::ostream& err_;
  JournalLines journal_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<CanvasRenderer> canvas_;
  Inspector inspector_;
  RunControl control_;
  std::vector<CanvasItem> items_;
  platform::Ref<platform::GameObject> pressed_;  // the canvas control under the held pointer
  glm::vec2 pointer_{0.0f};
  bool pointerHeld_ = false;
  bool looking_ = false;  // the right button held: the mouse turns the view
  bool focused_ = true;
  bool minimised_ = false;
  bool quit_ = false;
  bool started_ = false;  // the first scene's load has run
  bool showInspector_ = false;
  std::vector<std::filesystem::path> pendingShots_;
};

}  // namespace prowler::window
