#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/app.h"
#include "engine/input/input.h"

/// Runs the game for a script. docs/testing.md lists the commands.
class Driver {
public:
    /// Is handed the engine's part of each frame, and must run it once.
    using FrameWrapper = std::function<void(const std::function<void()>& runFrame)>;

    explicit Driver(const LaunchOptions& options, FrameWrapper wrapper = {});

    /// One line of JSON.
    std::string Answer(std::string_view line);

private:
    using Json = nlohmann::ordered_json;

    /// Keeps the log's lines from before the game starts until after it has ended.
    class LogKeeper {
    public:
        LogKeeper();
        ~LogKeeper();
        std::vector<std::string> Take();

    private:
        std::mutex _mutex;
        std::vector<std::string> _lines;
    };

    Json Run(std::string_view command, std::string_view argument);
    void Step(int frames = 1);
    void Point(HostInput::Pointer::Phase phase, Vec2 position);
    void Swipe(Vec2 from, Vec2 to);
    void Tap(std::string_view path);
    void Hit(std::string_view keyName);
    void Scroll(std::string_view notches, bool withShift);
    void Type(std::string_view text);

    FrameWrapper _wrapper;
    LogKeeper _log;
    App _app;
};
