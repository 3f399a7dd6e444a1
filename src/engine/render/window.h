#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"

class DrawList;

struct WindowOptions {
    std::string title;
    /// No window and no need for a display: only a GL context.
    bool offscreen = false;
};

/// What happened to the window since it was last asked.
struct WindowEvents {
    bool closed = false;
    /// Each is set when it changed.
    std::optional<bool> focused;
    std::optional<bool> minimized;
};

/// The GL context and the window around it: at most one at a time, made once the screen has its size.
///
/// The game's screen keeps its size (`Screen::Size`). The window shows it as large as fits, at the
/// display's full density, and maps the pointer back. A frame of the host is:
///
///     const WindowEvents events = window.PollEvents();
///     engine.RunFrame(seconds);
///     window.Present();
class Window {
public:
    /// Throws `FatalError` when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null when none is open.
    static Window* Current();

    /// Hands pointer, key and text events to `Input::Post` and returns the rest.
    WindowEvents PollEvents();
    /// Shows the frame that the engine ran last and returns the number of draw calls. It does not wait
    /// for the display, so the host paces the frames. Offscreen, it returns when the drawing is done.
    int Present();

    /// Real pixels to a screen pixel.
    float Resolution() const;
    /// For the frame loop: the list to build for the coming `Present`, or null when none is expected.
    DrawList* PendingFrame();
    /// For `Screenshot`: draws a list aside and reads it back. Returns the number of draw calls.
    int Capture(const DrawList& list, Bitmap& pixels);

private:
    struct State;

    std::unique_ptr<State> _state;
};
