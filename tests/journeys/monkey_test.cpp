#include "journeys/support/monkey.h"

#include <cstdlib>
#include <regex>

#include "engine/core/format.h"

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : fallback;
}

class MonkeyRun : public Monkey, public testing::WithParamInterface<int> {};

// docs/testing.md tells how to make this a long run.
TEST_P(MonkeyRun, BreaksNothingAndIsNeverStuck) {
    seed = FromEnvironment("MONKEY_FIRST_SEED", 1) + GetParam();
    SCOPED_TRACE(Format("seed {0}", seed));
    Rampage(FromEnvironment("MONKEY_FRAMES", 15'000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(0, 4));

TEST_F(Monkey, TheSameSeedGivesTheSameGame) {
    const auto play = [this] {
        Quit();
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
            remove_all(file.path());
        date = "2025-03-10T09:00:00";
        Rampage(6'000);
        // The stored avatar's address names the back end's port, which is whichever was free.
        const std::string preferences =
            std::regex_replace(dataFolder.Read("Preferences.json"), std::regex(R"(127\.0\.0\.1:\d+)"), "");
        return State().dump() + Send("screen").dump() + dataFolder.Read("SaveData") + preferences;
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
