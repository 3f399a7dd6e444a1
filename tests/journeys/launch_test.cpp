/*
 * Starts the programs with bad options or settings and expects a single error line, exit code 1
 * and no data folder. Those cases use ChildProcess directly, because a Journey expects its game to
 * end cleanly. The other tests drive a running game through Journey: refused commands must leave
 * it playing, and a second launch on the same data folder must keep the player's identity.
 */
#include <gmock/gmock.h>

#include "journeys/support/journey.h"

namespace {

TEST(Launch, ABadOptionOrSettingGivesOneLineAndTouchesNoFile) {
    const struct {
        std::vector<std::string> options;
        std::string settings;
        std::string named;
    } cases[] = {
        {{"--fast"}, "{}", "--fast"},
        {{"--size", "720"}, "{}", "--size"},
        {{"--scene", "Nowhere"}, "{}", "Nowhere"},
        {{}, "{\n\"phone\": ", "line 2"},
        {{}, R"({"phone": {"advert": "skip"}})", "phone.advert is not"},
        {{}, R"({"phone": {"login": "maybe"}})", "ask, accept, refuse"},
        {{}, R"({"phone": {"answers": {"isSupportExit": "yes"}}})", "isSupportExit"},
        {{}, R"({"dateSources": ["http://a", "http://b", "file:///c"]})", "dateSources[2]"},
        {{}, R"({"rewardServer": {"productionHost": "a.example", "requestSalt": "12345678"}})", "replySalt"},
        {{}, R"({"rewardServer": {"requestSalt": "hidden"}})", "8 characters"},
    };
    for (const char* program : {"pulp", "playtest"}) {
        for (const auto& [options, settings, named] : cases) {
            const TempFolder folder;
            std::vector<std::string> arguments{program, "--data-dir", folder.Path() / "data", "--settings",
                                               folder.Write("settings.json", settings)};
            arguments.insert(arguments.end(), options.begin(), options.end());
            // The error stream is joined to the output, so ReadLine sees the complaint whichever
            // of the two it is written to.
            ChildProcess game(arguments, ChildProcess::Errors::WithOutput);
            // Reading comes after the program has ended. That works because a short message waits
            // in the pipe.
            EXPECT_EQ(game.Finish(), 1) << named;
            const std::string line = game.ReadLine().value_or("");
            EXPECT_THAT(line, testing::HasSubstr(named));
            // The salt "hidden" has 6 characters, so its case fails on length, and the message
            // must not repeat the value itself.
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("hidden")));
            // No second line: the output ends after the complaint.
            EXPECT_FALSE(game.ReadLine()) << named;
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data")) << named;
        }
    }
}

TEST_F(Journey, ABadCommandIsRefusedAndTheGameGoesOn) {
    Launch();
    for (const char* command : {"", "jump", "step -1", "press 1", "swipe 1 2 nan 4", "tap Nothing", "key F13",
                                "type hello", "shot /dev/null/a.png"}) {
        // Try, since Send would throw on the refusal that is wanted here.
        EXPECT_EQ(Try(command)["ok"], false) << command;
    }
    EXPECT_EQ(State()["scene"], "Gameplay");
}

TEST_F(Journey, TheStartSceneLeadsThroughTheSplashToTheGameAndASecondLaunchIsCounted) {
    scene = "Start";
    Launch();
    for (const char* next : {"Splash", "Gameplay"})
        WaitUntil(
            next, [&] { return State()["scene"] == next; }, 5);
    Step(2);
    const Json installed = Saved("installDate");
    const Json user = Saved("customUserId");
    // Without this, two missing values would compare equal after the second launch.
    ASSERT_FALSE(installed.is_null() || user.is_null());

    date = "2025-03-12T09:00:00";
    Launch();
    Wait(5);
    Quit();
    EXPECT_EQ(Saved("sessionNumber"), 2);
    EXPECT_EQ(Saved("installDate"), installed);
    EXPECT_EQ(Saved("customUserId"), user);
    EXPECT_EQ(Preference("STARTGAMECARVELLA"), 2);
}

}  // namespace
