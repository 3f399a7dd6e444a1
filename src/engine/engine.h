#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/platform/application.h"
#include "engine/platform/date_time.h"

struct EngineOptions {
    /// Where the preference store and the game's own files live.
    std::filesystem::path dataFolder;
    int screenWidth = 720;
    int screenHeight = 1280;
    std::uint64_t seed = 0;
    /// For tests and the test driver: no sound device, and each frame waits for the requests in flight.
    bool scripted = false;
    /// The wall clock at the start, which then moves with the frames. Left out, the machine's clock is used.
    std::optional<DateTime> startDate;
    Platform platform = Platform::Android;
};

/// The engine's life: one a process. The host feeds `Input`, calls `RunFrame` and presents the result.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    /// Gives the quit notice, then destroys every node.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame, `seconds` after the last. It needs no window and no GL context.
    void RunFrame(float seconds);

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
};
