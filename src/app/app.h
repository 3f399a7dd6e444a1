#pragma once

#include <optional>

#include "app/command_line.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "standins/backend/backend.h"
#include "standins/phone/stand_in_phone.h"

/// The whole game with its stand-ins, its first scene loaded, ready for a host to run its frames. One a
/// process. A bad option or setting, or the lack of a display, is a `FatalError`, raised before any file is
/// touched.
class App {
public:
    explicit App(const LaunchOptions& options);

    Engine& GetEngine() { return *_engine; }
    /// Only for `Host::Window`.
    Window& GetWindow() { return *_window; }
    const StandInBackend& GetBackend() const { return *_backend; }
    StandInPhone& GetPhone() { return *_phone; }

private:
    // The engine is last, and so ends first: its quit notice may still call the stand-ins.
    std::optional<Window> _window;
    std::optional<StandInBackend> _backend;
    std::optional<StandInPhone> _phone;
    std::optional<Engine> _engine;
};
