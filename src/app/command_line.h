#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/date_time.h"

/// Who advances the frames: the real clock, or a script.
enum class Host { Window, Script };

struct LaunchOptions {
    Host host = Host::Script;
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// Empty for the defaults.
    std::filesystem::path settingsFile;
    /// Empty for the start scene.
    std::string scene;
    int width = 720;
    int height = 1280;
    std::uint64_t seed = 0;
    std::optional<DateTime> startDate;
};

/// The body of `main`: reads the command line and calls `run`. Any fault ends in one line on standard error
/// and a result other than 0.
int RunFromCommandLine(int argc, char** argv, Host host,
                       const std::function<void(const LaunchOptions&)>& run);
