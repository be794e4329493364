/*
 * Runs a play session: a single loop takes input, steps the engine and draws the result. Each turn
 * of Run pushes scripted actions into SDL's queue, drains it through HandleEvent, applies the
 * mapped controls, steps unless Held says time stands still, then renders, writes screenshots and
 * swaps buffers. The pointer methods hit-test against items_, the layout of the frame last drawn,
 * so a press meets what the player saw. pressed_ carries the pressed object from PointerDown to
 * PointerUp.
 */
#include "window/GameWindow.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/media/Camera.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/packages/OnScreenJoystick.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedDevice.h"
#include "platform/ui/Button.h"
#include "window/CanvasRenderer.h"
#include "window/EventScript.h"
#include "window/Play.h"
#include "window/SceneRenderer.h"
#include "window/Screenshot.h"

namespace prowler::window {

namespace {
constexpr double kFixedFrameSeconds = 1.0 / 60.0;  // --frames runs: repeatable
constexpr double kLongestFrameSeconds = 0.25;     // a stall (a dragged window) is not a time jump
constexpr float kStickRange = 32767.0f;
}  // namespace

GameWindow::GameWindow(const PlayOptions& options, SDL_Window* window, platform::Engine& engine, InputMapper mapper,
                       std::filesystem::path dataFolder, std::ostream& err)
    : options_(options), window_(window), engine_(engine), mapper_(std::move(mapper)),
      dataFolder_(std::move(dataFolder)), err_(err) {}

// Defaulted here, where the renderers' headers are included, because destroying them needs their
// complete types.
GameWindow::~GameWindow() = default;

// On high-density displays this is larger than the window size that SDL's mouse events are counted
// in.
glm::ivec2 GameWindow::Drawable() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

// True while game time must stand still. Run lets single steps through only for the pause.
bool GameWindow::Held() const {
  const glm::ivec2 size = Drawable();
  return control_.paused || !focused_ || minimised_ || size.x <= 0 || size.y <= 0;
}

// Window points from the top-left to drawable pixels from the bottom-left, as the engine counts.
glm::vec2 GameWindow::ToEngine(int x, int y) const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const glm::vec2 drawable(Drawable());
  const glm::vec2 ratio = (w > 0 && h > 0) ? drawable / glm::vec2(static_cast<float>(w), static_cast<float>(h)) : glm::vec2(1.0f);
  // An 800 x 600 window with a 1600 x 1200 drawable has a ratio of 2, so (100, 50) becomes (200,
  // 1100).
  return {static_cast<float>(x) * ratio.x, drawable.y - static_cast<float>(y) * ratio.y};
}

void GameWindow::RunCommand(std::string_view command) {
  if (command == "fullscreen") {
    // The desktop flag contains the bit of plain fullscreen, so this test finds either mode.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (command == "screenshot") {
    // Only queued; Run writes the file once the frame has been rendered.
    pendingShots_.push_back(NextScreenshotPath(dataFolder_));
  } else if (command == "inspector") {
    showInspector_ = !showInspector_;
  } else if (command == "pause") {
    control_.paused = !control_.paused;
  } else if (command == "step") {
    // Steps asked for while the game runs are dropped, or they would pile up and play out at the
    // next pause.
    if (control_.paused) ++control_.stepsWanted;
  }
}

// A key or gamepad control changed: a window command on its press, else the engine's input.
void GameWindow::Control(std::string_view source, float value) {
  // A source bound to a command stops here, for its release as well, and never reaches the engine.
  if (const std::string command = mapper_.bindings().CommandOf(source); !command.empty()) {
    // Keys and buttons send 1 or 0; an axis has to pass half its travel.
    if (value > 0.5f) RunCommand(command);
    return;
  }
  mapper_.SetControl(source, value);
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key) {
  // Auto-repeat of a held key would otherwise toggle fullscreen or pause over and over.
  if (key.repeat) return;
  // Gives names such as "key:Left Shift", the form in which the bindings table lists its sources.
  const std::string source = std::string("key:") + SDL_GetKeyName(key.keysym.sym);
  Control(source, key.type == SDL_KEYDOWN ? 1.0f : 0.0f);
}

void GameWindow::LoseFocus() {
  focused_ = false;
  // Keys let go while another window has the focus never arrive here.
  mapper_.ReleaseAll();
  // The button may also be let go over another window, so the press ends now, at the last known
  // point, and the joystick or on-screen button is released with it.
  if (pointerHeld_) PointerUp(pointer_);
  looking_ = false;
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: LoseFocus(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised, so either event ends the minimised state.
    case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    default: break;
  }
}

void GameWindow::PointerDown(glm::vec2 point) {
  pointer_ = point;
  pointerHeld_ = true;
  // The engine hears of every press, including one that lands on no control.
  engine_.input().SetPointer(point, true);
  const CanvasItem* item = PressableAt(items_, point);
  // The object is remembered and not the item, because items_ is rebuilt by each Render while the
  // press goes on.
  pressed_ = platform::Ref<platform::GameObject>(item ? item->object : nullptr);
  if (!item) return;
  if (item->joystick) item->joystick->PointerDown(glm::vec3(point, 0.0f));
  if (item->onScreenButton) item->onScreenButton->Press();
}

void GameWindow::PointerMove(glm::vec2 point) {
  pointer_ = point;
  engine_.input().SetPointer(point, pointerHeld_);
  // A drag stays with the joystick it began on, even when the pointer leaves its box.
  if (!pointerHeld_ || !pressed_) return;
  if (auto* joystick = pressed_->GetComponent<platform::OnScreenJoystick>()) joystick->Drag(glm::vec3(point, 0.0f));
}

// A button clicks when the pointer is let go inside it, as on a phone.
void GameWindow::PointerUp(glm::vec2 point) {
  pointer_ = point;
  pointerHeld_ = false;
  engine_.input().SetPointer(point, false);
  platform::GameObject* object = pressed_.Get();
  // Cleared before the early return and before any handler runs, so no path leaves a stale press
  // behind.
  pressed_ = {};
  if (!object) return;
  if (auto* joystick = object->GetComponent<platform::OnScreenJoystick>()) joystick->PointerUp();
  if (auto* button = object->GetComponent<platform::OnScreenButton>()) button->Release();
  if (auto* button = object->GetComponent<platform::Button>(); button && button->enabled()) {
    // The same search as for the press, so letting go on an icon that belongs to the button still
    // clicks, while letting go on a control lying over it does not.
    const CanvasItem* under = PressableAt(items_, point);
    if (under && under->object == object) button->Click();
  }
}

void GameWindow::HandleEvent(const SDL_Event& event) {
  if (showInspector_) ImGui_ImplSDL2_ProcessEvent(&event);
  // ImGui gets new frames only while the inspector shows, so its flags would be stale when it is
  // hidden.
  const bool inspectorMouse = showInspector_ && ImGui::GetIO().WantCaptureMouse;
  const bool inspectorKeys = showInspector_ && ImGui::GetIO().WantCaptureKeyboard;
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    // Releases pass even while the inspector has the keyboard; otherwise a key pressed before
    // typing began would stay down in the game.
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Typing into the inspector does not drive the game; its own toggle still works.
      if (!inspectorKeys || event.type == SDL_KEYUP ||
          mapper_.bindings().CommandOf(std::string("key:") + SDL_GetKeyName(event.key.keysym.sym)) == "inspector")
        HandleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (inspectorMouse) break;
      if (event.button.button == SDL_BUTTON_LEFT) PointerDown(ToEngine(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_RIGHT) looking_ = true;
      break;
    case SDL_MOUSEBUTTONUP:
      // The inspector does not block this, so a press that began on the game can end over it.
      // pointerHeld_ filters out releases whose press the inspector took or LoseFocus has already
      // ended.
      if (event.button.button == SDL_BUTTON_LEFT && pointerHeld_) PointerUp(ToEngine(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_RIGHT) looking_ = false;
      break;
    case SDL_MOUSEMOTION: {
      PointerMove(ToEngine(event.motion.x, event.motion.y));
      // The mouse turns the view while the right button is held or the game locks the cursor.
      const bool locked = engine_.input().cursorLockState() == platform::CursorLockMode::Locked;
      if ((looking_ || locked) && !inspectorMouse) {
        // Relative motion keeps coming while the cursor is locked and its position stands still.
        mapper_.AddMotion("mouse:x", static_cast<float>(event.motion.xrel));
        mapper_.AddMotion("mouse:y", static_cast<float>(event.motion.yrel));
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (!inspectorMouse) mapper_.AddMotion("mouse:wheel", event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const glm::vec2 drawable(Drawable());
      // Touch positions run from 0 to 1 from the top-left corner: a y of 0.25 on a drawable 1080
      // high becomes 810 from the bottom.
      const glm::vec2 point(event.tfinger.x * drawable.x, (1.0f - event.tfinger.y) * drawable.y);
      if (event.type == SDL_FINGERDOWN) PointerDown(point);
      else if (event.type == SDL_FINGERUP) PointerUp(point);
      else PointerMove(point);
      break;
    }
    // SDL sends button and axis events only for opened controllers. Those already plugged in at
    // the start are announced by this event too.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      // A button SDL has no name for cannot appear in the table and is dropped.
      if (name) Control(std::string("pad:") + name, event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
      // Brings the raw 16-bit value to about -1..1; the lowest, -32768, lands a hair below -1.
      if (name) Control(std::string("padaxis:") + name, static_cast<float>(event.caxis.value) / kStickRange);
      break;
    }
    default: break;
  }
}

// Scripted input goes into SDL's own queue, so it is handled exactly as the player's.
void GameWindow::PushScripted(const ScriptedAction& action) {
  // The words are indexed without checks below: EventScript::Read has already matched their number
  // to the action.
  const std::vector<std::string>& w = action.words;
  SDL_Event event{};
  const Uint32 windowId = SDL_GetWindowID(window_);
  if (w[0] == "key") {
    event.type = w[1] == "up" ? SDL_KEYUP : SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.state = w[1] == "up" ? SDL_RELEASED : SDL_PRESSED;
    // The name may hold spaces, as in "Left Shift"; the script reader has joined its words.
    event.key.keysym.sym = SDL_GetKeyFromName(w[2].c_str());
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    if (event.key.keysym.sym == SDLK_UNKNOWN) err_ << action.place << ": unknown key \"" << w[2] << "\"\n";
  } else if (w[0] == "text") {
    event.type = SDL_TEXTINPUT;
    event.text.windowID = windowId;
    // The event has a small fixed buffer, so longer text is cut. HandleEvent has no case for typed
    // text, which therefore reaches only the inspector.
    SDL_strlcpy(event.text.text, w[1].c_str(), sizeof event.text.text);
  } else if (w[0] == "mouse") {
    const int x = std::atoi(w[2].c_str());
    const int y = std::atoi(w[3].c_str());
    // The system pointer goes there too, for what reads it directly (the inspector).
    SDL_WarpMouseInWindow(window_, x, y);
    if (w[1] == "move") {
      event.type = SDL_MOUSEMOTION;
      event.motion.windowID = windowId;
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.type = w[1] == "up" ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
      event.button.windowID = windowId;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = w[1] == "up" ? SDL_RELEASED : SDL_PRESSED;
      event.button.clicks = 1;
      event.button.x = x;
      event.button.y = y;
    }
  } else if (w[0] == "pad") {
    if (w[1] == "axis") {
      event.type = SDL_CONTROLLERAXISMOTION;
      const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(w[2].c_str());
      if (axis == SDL_CONTROLLER_AXIS_INVALID) err_ << action.place << ": unknown gamepad axis \"" << w[2] << "\"\n";
      event.caxis.axis = static_cast<Uint8>(axis);
      // The value may be left out, which puts the axis at rest. The clamp keeps the product within
      // 16 bits: 2 becomes 1 and is sent as 32767.
      const float value = std::clamp(static_cast<float>(std::atof(w.size() > 3 ? w[3].c_str() : "0")), -1.0f, 1.0f);
      event.caxis.value = static_cast<Sint16>(value * kStickRange);
    } else {
      event.type = w[1] == "up" ? SDL_CONTROLLERBUTTONUP : SDL_CONTROLLERBUTTONDOWN;
      const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(w[2].c_str());
      if (button == SDL_CONTROLLER_BUTTON_INVALID) err_ << action.place << ": unknown gamepad button \"" << w[2] << "\"\n";
      event.cbutton.button = static_cast<Uint8>(button);
      event.cbutton.state = w[1] == "up" ? SDL_RELEASED : SDL_PRESSED;
    }
  } else if (w[0] == "focus" || w[0] == "minimise" || w[0] == "restore") {
    // Only the event is sent; the real window keeps its state, and HandleWindowEvent sets the
    // flags as if it had changed.
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = w[0] == "minimise"  ? SDL_WINDOWEVENT_MINIMIZED
                         : w[0] == "restore" ? SDL_WINDOWEVENT_RESTORED
                         : w[1] == "lost"    ? SDL_WINDOWEVENT_FOCUS_LOST
                                             : SDL_WINDOWEVENT_FOCUS_GAINED;
  } else if (w[0] == "screenshot") {
    pendingShots_.emplace_back(w[1]);
    // No event to push: Run writes the file at the end of this same frame.
    return;
  }
  SDL_PushEvent(&event);
}

// Goes from back to front: the 3D view, the canvases over it, the inspector on top.
void GameWindow::Render(glm::ivec2 drawable) {
  scene_->Draw(engine_, drawable);
  // Laid out after the step, so the next frame's pointer events are tested against what is now on
  // screen.
  items_ = LayOutCanvases(engine_, CanvasView{glm::vec2(drawable)});
  const CanvasItem* pressed = nullptr;
  // The pressed object has to be found again in the new layout; if it is no longer shown, nothing
  // is drawn as pressed.
  for (const CanvasItem& item : items_)
    if (pressed_ && item.object == pressed_.Get()) pressed = &item;
  canvas_->Draw(items_, drawable, pressed);
  if (showInspector_) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    inspector_.Draw(engine_, control_);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
}

// Returns 0 after an orderly end and 1 when the first scene cannot start or a screenshot cannot be
// written. `script` may be null. Frames count from 1, as they do in the script.
int GameWindow::Run(std::unique_ptr<CanvasRenderer> canvas, const EventScript* script) {
  scene_ = std::make_unique<SceneRenderer>();
  canvas_ = std::move(canvas);
  showInspector_ = options_.inspector;
  const std::filesystem::path journalFile = options_.journal ? *options_.journal : dataFolder_ / "journal.jsonl";
  // A journal that cannot be opened is reported, and the game is played all the same.
  if (std::string error = journal_.Open(journalFile); !error.empty()) err_ << "prowler play: " << error << "\n";
  // Null when the engine runs on another kind of device; the quit check at the end of the loop is
  // then skipped.
  auto* device = dynamic_cast<platform::SimulatedDevice*>(&platform::Services::Of(engine_).device());
  Uint64 last = SDL_GetPerformanceCounter();
  int status = 0;
  for (long long frame = 1; !quit_; ++frame) {
    if (script)
      if (const auto* actions = script->ActionsAt(frame))
        for (const ScriptedAction& action : *actions) PushScripted(action);
    // Polled after the script has pushed its actions, so they take effect in their own frame.
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
    if (quit_) break;
    // The layout of the frame on screen is what the pointer pressed; lay it out before stepping
    // when there was none yet (the first frame).
    if (items_.empty()) items_ = LayOutCanvases(engine_, CanvasView{glm::vec2(Drawable())});
    // After the events and before the step, so the step sees this frame's input.
    mapper_.Apply(engine_.input());
    // The game's screen is the window's drawable area, as its pointer and cameras count it.
    if (const glm::ivec2 size = Drawable(); size.x > 0 && size.y > 0) platform::Camera::SetScreenSize(glm::vec2(size));

    const Uint64 now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Updated in held frames too, so the length of a pause is not added to the step that follows
    // it.
    last = now;
    if (options_.frames) seconds = kFixedFrameSeconds;
    // A stall of 2 seconds counts as 0.25; the lower bound keeps the step above zero when hardly
    // any time has passed.
    seconds = std::clamp(seconds, 1e-4, kLongestFrameSeconds);
    if (!Held()) {
      engine_.Step(seconds);
    } else if (control_.paused && control_.stepsWanted > 0) {
      // One step a frame, of fixed length. Focus is not asked for here, so a paused game can be
      // stepped while another window is in front.
      --control_.stepsWanted;
      engine_.Step(kFixedFrameSeconds);
    }
    // The first scene is loaded in the first step; a window with nothing to play says why and ends.
    if (!started_ && engine_.time().frameCount > 0) {
      // Set once, so faults in scenes loaded later do not end the session.
      started_ = true;
      if (!engine_.lastLoadFaults().empty()) {
        err_ << "prowler play: cannot start: " << engine_.lastLoadFaults().front() << "\n";
        return 1;
      }
    }

    journal_.Flush(engine_.journal());
    const glm::ivec2 drawable = Drawable();
    if (!minimised_ && drawable.x > 0 && drawable.y > 0) {
      Render(drawable);
    } else {
      items_.clear();  // laid out before a step the screen did not show; lay it out afresh
    }
    // Written before the swap, after which the contents of the back buffer are undefined. A failed
    // file turns the exit status to 1, but play goes on.
    for (const auto& file : pendingShots_)
      if (std::string error = WriteScreenshot(file, drawable); !error.empty()) {
        err_ << "prowler play: " << error << "\n";
        status = 1;
      }
    pendingShots_.clear();
    // Counts turns of the loop, held ones included, so a run with a frame limit ends even if the
    // window never gains the focus.
    const bool lastFrame = options_.frames && frame >= *options_.frames;
    if (lastFrame && options_.screenshot)
      if (std::string error = WriteScreenshot(*options_.screenshot, drawable); !error.empty()) {
        err_ << "prowler play: " << error << "\n";
        status = 1;
      }
    SDL_GL_SwapWindow(window_);
    if (lastFrame || (device && device->quitRequested())) break;
  }
  // Every preference set is on disk as it is made; ending the session closes the store cleanly.
  return status;
}

}  // namespace prowler::window
