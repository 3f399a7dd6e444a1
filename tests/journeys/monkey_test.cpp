/*
 * Lets a seeded random player loose on the game, and checks that equal seeds lead to equal games.
 */
#include "journeys/support/monkey.h"

#include <cstdlib>

#include "engine/core/format.h"

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    // A value that is not a number throws instead of quietly giving the fallback.
    return text ? ParseInt(text).value() : fallback;
}

class MonkeyRun : public Monkey, public testing::WithParamInterface<int> {};

// docs/testing.md tells how to make this a long run.
TEST_P(MonkeyRun, BreaksNothingAndIsNeverStuck) {
    // With the default first seed of 1, the parameters 0 to 3 give the seeds 1 to 4.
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
        // Rampage moves the date on, so it must be set back for the second run.
        date = "2025-03-10T09:00:00";
        Rampage(6'000);
        return State().dump() + Send("screen").dump() + dataFolder.Read("SaveData") +
               dataFolder.Read("Preferences.json");
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
