/*
 * Opens the game's window and drives the world in real time. Each pass of the loop waits for the
 * pacer, hands SDL's events to the input and the world, runs the steps that are due, and draws
 * only if the world's revision has moved. While the window is minimised the loop instead sleeps
 * until an event or a timeout, and neither steps nor draws. Mouse positions pass from window units
 * through pixels and the `Letterbox` before the input gets them.
 */
#include "engine/backend/window.h"

#include "engine/audio/audio_device.h"
#include "engine/backend/frame_pacer.h"
#include "engine/backend/image_file.h"
#include "engine/backend/renderer.h"
#include "engine/backend/sdl_subsystem.h"
#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Of the display's usable height; the rest leaves room for the title bar.
constexpr float kStartHeightShare = 0.88f;
constexpr Vec2 kSmallestSize = kDesignSize * 0.25f;
constexpr int kMinimisedWakeMilliseconds = 250;
// When the player has been away this long only decoration moves, and half the frames will do.
constexpr double kIdleSeconds = 8;
constexpr int kIdleStepsPerFrame = 2;

using WindowHandle = SdlHandle<SDL_Window, SDL_DestroyWindow>;

// SDL falls back on drivers that show nothing, which is right only when one was asked for by name.
void RequireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("there is no display to open a window on");
  }
}

WindowHandle OpenWindow(const std::string& title) {
  RequireDisplay();
  // The design height stands in when SDL cannot tell the usable bounds.
  SDL_Rect display{.h = int(kDesignSize.y)};
  SDL_GetDisplayUsableBounds(0, &display);
  // One factor scales both sides, which keeps the design's proportions. A usable height of 1000
  // gives a window 880 high.
  const Vec2 size = glm::round(kDesignSize * (display.h * kStartHeightShare / kDesignSize.y));
  // Hidden until the renderer is there, which may have to make the window anew.
  WindowHandle window(
      OrThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
              "cannot open a window"));
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  // SDL copies the icon, so the image and the surface that views it may end with this statement.
  SDL_SetWindowIcon(window.get(), ViewAsSurface(LoadImage(ContentFiles::Require("icon.png"))).get());
  return window;
}

// Only keys that edit or steer are passed on; typed characters arrive separately as
// `SDL_TEXTINPUT`.
void SendKey(SDL_Keycode code) {
  const auto& onKey = Input::Instance().onKey;
  if (code == SDLK_BACKSPACE) onKey.Emit(Key::Backspace);
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) onKey.Emit(Key::Enter);
  if (code == SDLK_ESCAPE) onKey.Emit(Key::Escape);
}

}  // namespace

class Window::Loop {
 public:
  // The members are complete before this body runs, so the renderer exists by the time the window
  // is shown.
  explicit Loop(const std::string& title) : window_(OpenWindow(title)) { SDL_ShowWindow(window_.get()); }

  int Run() {
    pacer_ = {};  // The time that starting took is not owed to the game.
    while (!world_.RequestedExitCode()) {
      if (minimised_) {
        // Null leaves the event in the queue for `TakeEvents`. The timeout makes the loop look at
        // the exit code again even when no event comes.
        SDL_WaitEventTimeout(nullptr, kMinimisedWakeMilliseconds);
        TakeEvents();
      } else {
        RunFrame();
      }
    }
    return *world_.RequestedExitCode();
  }

 private:
  void RunFrame() {
    const bool idle = Time::Now(TimeMode::Real) > lastEventAt_ + kIdleSeconds;
    int steps = pacer_.AwaitSteps(idle ? kIdleStepsPerFrame : 1);
    // Events come after the wait and before the steps, so that the steps work with the newest
    // input.
    TakeEvents();
    while (steps-- > 0 && !world_.RequestedExitCode()) world_.Step();
    // Stores the current revision and leaves the last picture on the screen if it was already
    // drawn.
    if (std::exchange(drawnRevision_, world_.Revision()) == world_.Revision()) return;
    renderer_.Draw();
    renderer_.Present();
  }

  void TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Guarded("window event", [&] { Handle(event); });
  }

  void Handle(const SDL_Event& event) {
    lastEventAt_ = Time::Now(TimeMode::Real);
    Input& input = Input::Instance();
    switch (event.type) {
      case SDL_QUIT: return world_.RequestQuit();  // SDL turns SIGINT and SIGTERM into this too.
      case SDL_WINDOWEVENT: return Handle(event.window);
      case SDL_MOUSEMOTION: return input.PushMove(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return Handle(event.button);
      case SDL_MOUSEWHEEL:
        return input.PushWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      case SDL_TEXTINPUT: return input.onText.Emit(event.text.text);
      case SDL_KEYDOWN: return SendKey(event.key.keysym.sym);
      default: return;
    }
  }

  void Handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = ToScreen(event.x, event.y);
    event.state == SDL_PRESSED ? Input::Instance().PushDown(point) : Input::Instance().PushUp(point);
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      // The window needs a new picture although the world itself is the same; marking it as
      // changed is what asks `RunFrame` for one.
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: return world_.MarkChanged();
      case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
      case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
      default: return;
    }
  }

  void SetFocused(bool focused) {
    // Only a real change is passed on. The window counts as focused from the start, so a first
    // gain of focus tells the world nothing.
    if (std::exchange(focused_, focused) != focused) world_.SetFocused(focused);
  }

  void SetMinimised(bool minimised) {
    // Several events can report the same state, and repeats must not reset the pacer or suspend
    // the sound again.
    if (std::exchange(minimised_, minimised) == minimised) return;
    // There is no device when the sound output could not be opened.
    if (auto* audio = Services::Find<AudioDevice>()) audio->SetSuspended(minimised);
    world_.SetPaused(minimised);
    world_.MarkChanged();
    // A fresh pacer keeps the time spent minimised from being owed as steps.
    pacer_ = {};
  }

  // Events count in the window's own units, which are larger than pixels on a dense display.
  Vec2 ToScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Vec2 pixels = renderer_.PixelSize();
    // Half a unit aims at the middle of the spot. In a window 800 units and 1600 pixels wide, x =
    // 10 becomes 10.5 * 1600 / 800 = 21 pixels.
    return Letterbox(pixels).ToScreen((Vec2(x, y) + 0.5f) * pixels / Vec2(width, height));
  }

  World& world_ = World::Instance();
  // The order of these members matters: the window needs SDL's video running and the renderer
  // needs the window, and they are destroyed the other way round.
  SdlSubsystem video_{SDL_INIT_VIDEO, "there is no display to open a window on"};
  WindowHandle window_;
  Renderer renderer_{window_.get(), /*waitForDisplay=*/true};
  FramePacer pacer_;
  std::uint64_t drawnRevision_ = 0;
  double lastEventAt_ = 0;
  bool focused_ = true;
  bool minimised_ = false;
};

Window::Window(const std::string& title) {
  // The hints are set before the loop is made, because starting the video and opening the window
  // make use of them.
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL would otherwise keep the screensaver off while the game runs.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  loop_ = std::make_unique<Loop>(title);
}

// Defined here, where `Loop` is a complete type, as the unique pointer needs that to delete it.
Window::~Window() = default;

int Window::Run() { return loop_->Run(); }

}  // namespace engine
