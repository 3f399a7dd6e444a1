/*
 * Runs the game as a child process and checks what it prints, how it exits and which files it
 * leaves, once without a display and once without sound. The environment is changed in the test
 * process itself, and the child starts with it.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "journeys/support/child_process.h"
#include "support/temp_folder.h"

namespace {

TEST(WindowedGame, WithoutADisplayGivesOneLineAndTouchesNoFile) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    const TempFolder folder;
    ChildProcess game({"pulp", "--data-dir", folder.Path() / "data"}, ChildProcess::Errors::WithOutput);
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.ReadLine().value_or(""), testing::HasSubstr("DISPLAY"));
    // Nothing may follow the line about the display.
    EXPECT_FALSE(game.ReadLine());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"));
}

TEST(WindowedGame, RunsWithoutSoundAndSavesWhenASignalEndsIt) {
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // An ALSA configuration read from an empty file names no device, so opening sound fails even
    // on a machine that has it.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        // The test runner may ignore it, and the game would inherit that.
        std::signal(number, SIG_DFL);
        const TempFolder folder;
        ChildProcess game({"pulp", "--data-dir", folder.Path()}, ChildProcess::Errors::WithOutput);
        EXPECT_THAT(game.ReadLine().value_or(""), testing::HasSubstr("no sound device"));
        // Sent only after a first line of output was read, so the game is known to be running by
        // then.
        game.SendSignal(number);
        while (game.ReadLine()) continue;
        EXPECT_EQ(game.Finish(), 0) << number;
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Preferences.json")) << number;
    }
}

}  // namespace
