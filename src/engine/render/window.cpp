#include "engine/render/window.h"

#include <csignal>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <glm/common.hpp>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/render/event_pump.h"
#include "engine/render/gl/device.h"
#include "engine/render/rendering.h"

namespace {

/// Leaves room for the title bar.
constexpr float LargestShareOfDisplay = 0.92f;
constexpr int SmallestHeight = 320;

Window* current = nullptr;

/// Null lets SDL choose. Where Wayland cannot be, it is not tried: its library would print a complaint.
const char* DesktopDriver() {
    const bool mayChoose =
        SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    return mayChoose ? nullptr : "x11";
}

/// Finding no display, SDL quietly picks a driver that shows nothing.
bool FellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Closing the terminal ends the game as cleanly as SDL lets an interrupt end it.
void QuitOnHangUp() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

/// Video is never shut down, nor the GL driver unloaded: that would only orphan what the libraries keep in
/// their statics, which a leak checker then reports.
void StartVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a driver, GLX ends the process with a protocol error; EGL fails in a way that we can explain.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
    // Without a window, nobody reads the quit event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    const bool started = SDL_VideoInit(offscreen ? "offscreen" : DesktopDriver()) == 0;
    if (!started || (!offscreen && FellBackToNothing())) {
        throw FatalError("There is no display. Start the game from a desktop session, or set DISPLAY.");
    }
    if (!offscreen) QuitOnHangUp();
}

using SdlWindow = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using SdlContext = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

template <class Handle>
Handle Required(Handle handle) {
    if (handle) return handle;
    throw FatalError(
        Format("OpenGL ES 3 is not available ({0}). Install libgl1-mesa-dri and libegl1.", SDL_GetError()));
}

glm::ivec2 FirstSize() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return Screen::Size();
    const Vec2 room = Vec2(display.w, display.h) * LargestShareOfDisplay / Screen::Size();
    return glm::round(Screen::Size() * std::min({1.0f, room.x, room.y}));
}

SdlWindow Open(const WindowOptions& options) {
    StartVideo(options.offscreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 size = options.offscreen ? glm::ivec2(1) : FirstSize();
    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SdlWindow window(
        Required(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, SDL_WINDOW_OPENGL | flags)),
        SDL_DestroyWindow);
    // A hold on the driver that outlasts the window.
    SDL_GL_LoadLibrary(nullptr);
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window.get(), SmallestHeight * Screen::Width() / Screen::Height(),
                                 SmallestHeight);
    }
    return window;
}

/// The largest scale at which the game's screen fits into `room`.
float ScaleInto(Vec2 room) {
    const Vec2 scales = glm::max(room, 1.0f) / Screen::Size();
    return std::min(scales.x, scales.y);
}

Rect CenteredIn(Vec2 room, float scale) {
    const Vec2 size = glm::round(Screen::Size() * scale);
    const Vec2 corner = glm::floor((room - size) / 2.0f);
    return {corner, corner + size};
}

Vec2 SizeOf(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    glm::ivec2 size;
    query(window, &size.x, &size.y);
    return size;
}

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : window(Open(options)),
          context(Required(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
          offscreen(options.offscreen) {}

    /// Where to draw when no window shows it; kept from one picture to the next.
    const GlSurface& Aside(float resolution) {
        const glm::ivec2 size = glm::round(Screen::Size() * resolution);
        if (!aside || aside->Surface().width != size.x || aside->Surface().height != size.y)
            aside.emplace(size.x, size.y);
        return aside->Surface();
    }

    int Show(const GlSurface& surface) {
        if (!std::exchange(warm, true)) device.WarmUp(surface);
        return device.Draw(frame, surface, Sprite::Wait::No);
    }

    SdlWindow window;
    SdlContext context;
    GlDevice device;
    std::optional<GlTarget> aside;
    EventPump pump;
    bool offscreen;
    bool warm = false;

    DrawList frame;
    /// The host has polled or presented since the last frame, so the next one is wanted.
    bool hosted = false;
    bool frameBuilt = false;
};

Window::Window(const WindowOptions& options) {
    if (current) throw std::logic_error("There is a window already");
    _state = std::make_unique<State>(options);
    SDL_GL_SetSwapInterval(0);
    current = this;
}

Window::~Window() {
    current = nullptr;
}

Window* Window::Current() {
    return current;
}

WindowEvents Window::PollEvents() {
    _state->hosted = true;
    const Vec2 size = SizeOf(_state->window.get(), SDL_GetWindowSize);
    return _state->pump.Poll({size, CenteredIn(size, ScaleInto(size))});
}

int Window::Present() {
    State& state = *_state;
    state.hosted = true;
    if (!std::exchange(state.frameBuilt, false)) Rendering::Build(state.frame, Resolution());
    if (state.offscreen) {
        const int calls = state.Show(state.Aside(1));
        glFinish();
        return calls;
    }
    const Rect picture =
        CenteredIn(SizeOf(state.window.get(), SDL_GL_GetDrawableSize), state.frame.Resolution());
    const glm::ivec2 corner = picture.min;
    const glm::ivec2 size = picture.Size();
    const int calls = state.Show({0, corner.x, corner.y, size.x, size.y});
    SDL_GL_SwapWindow(state.window.get());
    return calls;
}

float Window::Resolution() const {
    return _state->offscreen ? 1 : ScaleInto(SizeOf(_state->window.get(), SDL_GL_GetDrawableSize));
}

DrawList* Window::PendingFrame() {
    _state->frameBuilt = std::exchange(_state->hosted, false);
    return _state->frameBuilt ? &_state->frame : nullptr;
}

int Window::Capture(const DrawList& list, Bitmap& pixels) {
    const GlSurface& surface = _state->Aside(list.Resolution());
    const int calls = _state->device.Draw(list, surface, Sprite::Wait::Yes);
    pixels = GlDevice::Read(surface);
    if (!_state->offscreen) _state->aside.reset();
    return calls;
}
