/*
 * Turns the command line into LaunchOptions and passes them to the host's `run`. Describe ties
 * each option to a field, and the parser fills the fields in or throws. What goes wrong in parsing
 * or in the run itself ends as one line on standard error and exit code 1.
 */
#include "app/command_line.h"

#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/failures.h"
#include "engine/core/format.h"

namespace {

constexpr int SmallestSide = 180;
constexpr int LargestSide = 4096;

// Sides that cannot be read become 0 and so fail the range check with the same message. "720x1280"
// passes, while "720x100" fails because its shorter side is below 180. A lone "720" would be read
// as both front and back, which is why the number of sides is checked as well.
void ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < SmallestSide || longer > LargestSide) {
        throw FatalError(Format("--size takes WxH with sides from {0} to {1}, such as 720x1280, not \"{2}\"",
                                SmallestSide, LargestSide, text));
    }
}

void ReadDate(const std::string& text, LaunchOptions& options) {
    options.startDate = DateTime::Parse(text);
    // An empty start date is a valid option that means none was given, so a text that cannot be
    // parsed must not pass for one.
    if (!options.startDate) throw FatalError(Format("--date takes YYYY-MM-DDTHH:MM:SS, not \"{0}\"", text));
}

// The parser keeps references to `options`, so the object has to stay in place until parsing is
// over.
void Describe(CLI::App& parser, LaunchOptions& options) {
    const auto addText = [&](const char* name, const char* kind, const char* help, auto read) {
        parser.add_option_function<std::string>(name, read, help)->type_name(kind);
    };
    addText("--data-dir", "DIR", "Where the saves live (default: the user's own folder)",
            [&](const std::string& text) { options.dataFolder = text; });
    addText("--settings", "FILE", "A settings file: see docs/settings.md",
            [&](const std::string& text) { options.settingsFile = text; });
    parser.add_option("--scene", options.scene, "The scene to begin with")->type_name("NAME");
    addText("--size", "WxH", "The screen in pixels (default: 720x1280)",
            [&](const std::string& text) { ReadSize(text, options); });
    // A windowed game does not get the options below, so there `--seed` and `--date` are rejected
    // as unknown.
    if (options.host == Host::Window) return;
    parser.add_option("--seed", options.seed, "The seed of the random source (default: 0)")->type_name("N");
    addText("--date", "YYYY-MM-DDTHH:MM:SS", "The wall clock at the start",
            [&](const std::string& text) { ReadDate(text, options); });
}

}  // namespace

int RunFromCommandLine(int argc, char** argv, Host host,
                       const std::function<void(const LaunchOptions&)>& run) {
    const bool windowed = host == Host::Window;
    CLI::App parser(windowed
                        ? "Pulp: swipe to cut fruit into the blender."
                        : "Pulp without a window, driven by commands on standard input: see docs/testing.md.",
                    windowed ? "pulp" : "playtest");
    // A window gets a new seed at each launch, whereas a scripted run starts from 0 unless told
    // otherwise, so that it can be repeated.
    LaunchOptions options{.host = host, .seed = windowed ? std::random_device()() : 0};
    Describe(parser, options);
    try {
        parser.parse(argc, argv);
        // The run is inside the `try` so that a FatalError from the launch is reported just like a
        // bad option.
        run(options);
        return 0;
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << parser.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}
