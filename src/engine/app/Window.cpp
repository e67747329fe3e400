#include "engine/app/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"

namespace lf {
namespace {

constexpr const char* kTitle = "Lanternfall";
constexpr float kWidestShape = 3.f / 4.f;
constexpr float kNarrowestShape = 9.f / 21.f;
constexpr float kStartShape = 9.f / 16.f;
constexpr float kStartShareOfDesktop = 0.9f;  // leaves room for the title bar
constexpr int kMinWidth = 180;
constexpr int kMinHeight = 320;

[[noreturn]] void Fail(const std::string& problem) { throw std::runtime_error(problem + " (" + SDL_GetError() + ")"); }

class VideoSystem {
 public:
  explicit VideoSystem(bool isOnScreen) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isOnScreen) {
      // Left to itself, SDL falls back on a driver that shows nothing. The environment can still name another.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Without a window nobody reads the event that an interrupt would be turned into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOnScreen ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The renderer keeps what an opaque picture hides from being drawn behind it with the depth buffer.
constexpr int kDepthBits = 24;

SDL_Window* CreateGlWindow(bool isOnScreen, int depthBits) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  if (!isOnScreen) return SDL_CreateWindow(kTitle, 0, 0, kMinWidth, kMinHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);

  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float height = std::min(desktop.h * kStartShareOfDesktop, desktop.w / kStartShape);
  return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(height * kStartShape),
                          RoundToInt(height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void PasteClipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text) Input::PostText(text.get());
}

void HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) Input::PostBack();
  if (code == SDLK_BACKSPACE) Input::PostText("\b");
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::PostText("\n");
  if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) PasteClipboard();
  const bool isChord = (key.keysym.mod & KMOD_LSHIFT) && (key.keysym.mod & KMOD_LALT) && !key.repeat;
  if (isChord && code >= SDLK_a && code <= SDLK_z) Input::PostChord(static_cast<char>(code));
}

// A terminal that closes under a game started from it hangs it up. SDL turns an interrupt and a termination into a
// quit, which saves on the way out; a hang-up is taken the same way. The handler only marks it: the next pump quits.
volatile std::sig_atomic_t isHungUp = 0;

void MarkHangUp(int) { isHungUp = 1; }

class HangUpAsQuit {
 public:
  explicit HangUpAsQuit(bool isOnScreen) : isInstalled(isOnScreen) {
    if (!isInstalled) return;
    isHungUp = 0;
    struct sigaction action {};
    action.sa_handler = MarkHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, &before);
  }
  HangUpAsQuit(const HangUpAsQuit&) = delete;
  ~HangUpAsQuit() {
    if (isInstalled) sigaction(SIGHUP, &before, nullptr);
  }

 private:
  bool isInstalled;
  struct sigaction before {};
};

}  // namespace

using GlContext = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

struct Window::Native {
  explicit Native(bool isOnScreen) : video(isOnScreen), hangUp(isOnScreen) {
    // Going from the game's context to the presenting one and back leaves what each has drawn unsent, where it is.
    if (isOnScreen) SDL_GL_SetAttribute(SDL_GL_CONTEXT_RELEASE_BEHAVIOR, SDL_GL_CONTEXT_RELEASE_BEHAVIOR_NONE);
    window.reset(CreateGlWindow(isOnScreen, kDepthBits));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Without a depth buffer the game draws all the same, only what is hidden too.
    if (!context) {
      context.reset();
      window.reset(CreateGlWindow(isOnScreen, 0));
      if (window) context.reset(SDL_GL_CreateContext(window.get()));
    }
    if (!context) Fail("The game needs OpenGL ES 3, which the graphics driver does not offer");
    if (isOnScreen && SwapCopiesTheBackBuffer()) {
      SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
      presenting.reset(SDL_GL_CreateContext(window.get()));
      SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
      SDL_GL_MakeCurrent(window.get(), context.get());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RELEASE_BEHAVIOR, SDL_GL_CONTEXT_RELEASE_BEHAVIOR_FLUSH);
  }

  // The software driver copies the back buffer to the window at a swap, and its drawing threads take what was sent
  // to them in turn. So a swap in another context, once the frame before is done, shows that frame while the game's
  // context draws the next into the same back buffer and sends it after the swap. A graphics card's driver may give
  // the window another back buffer at a swap instead, which what was drawn before it would miss. A context that
  // sends what it has drawn whenever another is made current would have the next frame filled under the swap.
  static bool SwapCopiesTheBackBuffer() {
    constexpr GLenum kReleaseBehaviour = 0x82FB;  // GL_CONTEXT_RELEASE_BEHAVIOR, which ES 3.0's header lacks
    constexpr int kMostErrors = 8;                // a driver keeps one of each kind
    for (int error = 0; error < kMostErrors && glGetError() != GL_NO_ERROR; ++error) {
    }
    GLint release = -1;
    glGetIntegerv(kReleaseBehaviour, &release);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return glGetError() == GL_NO_ERROR && release == GL_NONE && renderer &&
           std::string_view(renderer).starts_with("llvmpipe");
  }

  VideoSystem video;
  HangUpAsQuit hangUp;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  GlContext context{nullptr, SDL_GL_DeleteContext};
  GlContext presenting{nullptr, SDL_GL_DeleteContext};  // null where the driver gives none
};

Window::Window(bool isOnScreen) : native(std::make_unique<Native>(isOnScreen)) {
  if (!isOnScreen) return;
  SDL_SetWindowMinimumSize(native->window.get(), kMinWidth, kMinHeight);
  SDL_GL_SetSwapInterval(1);
  if (const int held = SpreadDrawingThreads()) {
    Log::Info("The graphics driver draws on {} threads, each on a core of its own", held);
  }
  if (SwapsApart()) Log::Info("The window swaps its frames from a second context");
  MeasureGameArea();
}

Window::~Window() = default;

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (isHungUp) {
    isHungUp = 0;
    Application::Quit();
  }
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::Swap() { SDL_GL_SwapWindow(native->window.get()); }

bool Window::SwapsApart() const { return native->presenting != nullptr; }

void Window::SwapApart(const std::function<void()>& beforeSwap) {
  if (SDL_GL_MakeCurrent(native->window.get(), native->presenting.get()) == 0) {
    beforeSwap();
    Swap();
  }
  SDL_GL_MakeCurrent(native->window.get(), native->context.get());
}

namespace {

class SdlSharedContext final : public SharedContext {
 public:
  SdlSharedContext(SDL_Window* surface, SDL_GLContext context) : surface(surface), context(context) {}
  SdlSharedContext(const SdlSharedContext&) = delete;
  SdlSharedContext& operator=(const SdlSharedContext&) = delete;
  ~SdlSharedContext() override {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(surface);
  }

  bool MakeCurrent() override { return SDL_GL_MakeCurrent(surface, context) == 0; }
  void Release() override {
    SDL_GL_MakeCurrent(surface, nullptr);
    // What SDL keeps for a thread that it did not start.
    SDL_TLSCleanup();
  }

 private:
  SDL_Window* surface;
  SDL_GLContext context;
};

}  // namespace

std::unique_ptr<SharedContext> Window::MakeSharedContext() {
  // With a hidden window of its own to be current on, as one surface may be current on one thread only. It has no
  // title, so that nothing takes it for the game's.
  SDL_Window* surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!surface) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  // Making it makes it current here; the game's own is made current again at once.
  SDL_GLContext shared = SDL_GL_CreateContext(surface);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  SDL_GL_MakeCurrent(native->window.get(), native->context.get());
  if (!shared) {
    SDL_DestroyWindow(surface);
    return nullptr;
  }
  return std::make_unique<SdlSharedContext>(surface, shared);
}

void Window::ShowRefusal(const std::string& text) {
  try {
    const VideoSystem video(true);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::string_view(driver) != "x11" && std::string_view(driver) != "wayland")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), nullptr);
  } catch (const std::runtime_error&) {
    // No display: the terminal has the line.
  }
}

PixelRect Window::FitGameArea(int width, int height) {
  const int areaWidth = std::max(1, std::min(width, RoundToInt(height * kWidestShape)));
  const int areaHeight = std::max(1, std::min(height, RoundToInt(width / kNarrowestShape)));
  return {(width - areaWidth) / 2, (height - areaHeight) / 2, areaWidth, areaHeight};
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return MovePointer(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      MovePointer(event.button.x, event.button.y);
      return Input::PostPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL: return Input::PostScroll(event.wheel.preciseY);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::PostText(event.text.text);
    case SDL_WINDOWEVENT:
      // Only the game's own window: not a hidden one that lends its surface to another thread.
      if (event.window.windowID != SDL_GetWindowID(native->window.get())) return;
      return HandleWindowEvent(event.window.event);
    case SDL_QUIT: return Application::Quit();
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    // The desktop's close of this window quits even while a hidden one lives, which keeps SDL from reporting a quit.
    case SDL_WINDOWEVENT_CLOSE: return Application::Quit();
    case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureGameArea();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(kind == SDL_WINDOWEVENT_MINIMIZED);
  }
}

// Events count the desktop's points from the top, and a point may be more than a pixel.
void Window::MovePointer(int x, int y) const {
  int pointsAcross = 1, pointsDown = 1, width = 1, height = 1;
  SDL_GetWindowSize(native->window.get(), &pointsAcross, &pointsDown);
  SDL_GL_GetDrawableSize(native->window.get(), &width, &height);
  const Vec2 pixel = Vec2((x + 0.5f) / pointsAcross, 1.f - (y + 0.5f) / pointsDown) * Vec2(width, height);
  Input::PostPointerMove((pixel - Vec2(gameArea.x, gameArea.y)) / Vec2(gameArea.width, gameArea.height));
}

void Window::MeasureGameArea() {
  int width = 1, height = 1;
  SDL_GL_GetDrawableSize(native->window.get(), &width, &height);
  bounds = {0, 0, width, height};
  gameArea = FitGameArea(width, height);
  Screen::SetPhysicalSize(gameArea.width, gameArea.height);
}

}  // namespace lf
