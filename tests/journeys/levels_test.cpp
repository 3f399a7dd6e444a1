/*
 * Runs two tests on each level of the catalogue: the recorded swipes must win it with three stars,
 * and left alone it must stay whole and in reach. The catalogue supplies a name and an index,
 * SetUp stores that index as the player's place, and the launch then opens the level.
 */
#include "engine/platform/assets.h"
#include "journeys/support/play.h"

namespace {

struct Entry {
    std::string name;
    int index = 0;
    bool isBonus = false;
};

// Read while the tests are being registered, before a fixture exists. Both lists count from 0,
// because their indices are stored under different keys.
std::vector<Entry> AllLevels() {
    const Json catalogue = Json::parse(Assets::Read("levels/catalogue.json"));
    std::vector<Entry> entries;
    for (int i = 0; const Json& name : catalogue["groups"][0]["levels"])
        entries.push_back({name, i++, false});
    for (int i = 0; const Json& name : catalogue["bonusLevels"]) entries.push_back({name, i++, true});
    return entries;
}

class EveryLevel : public Play, public testing::WithParamInterface<Entry> {
protected:
    void SetUp() override {
        SetSaved(GetParam().isBonus ? "BONUSLEVEL" : "LastLoadedLevel", GetParam().index);
        SetSaved("PLAYBONUSLEVEL", GetParam().isBonus);
        SwitchCashOff();
        Launch();
        // Guards against an index that opens another level than the one named in the test.
        ASSERT_EQ(State()["levelName"], GetParam().name);
    }
};

TEST_P(EveryLevel, IsWonWithThreeStarsByItsRecordedSwipes) {
    StartLevel();
    ReplaySolution();

    EXPECT_EQ(GameState(), "Paused") << "If the game was meant to change, run tools/solve_levels.py";
    EXPECT_EQ(State()["stars"], 3);
}

TEST_P(EveryLevel, KeepsAllItsFruitInReachWhenLeftAlone) {
    Wait(2);
    const Json atFirst = State();
    ASSERT_FALSE(atFirst["pieces"].empty());

    // Three minutes of play, which is 10,800 frames.
    Wait(180);

    const Json state = State();
    EXPECT_EQ(state["gameState"], "Playing");
    EXPECT_EQ(state["progress"], 0);
    EXPECT_EQ(state["pieces"].size(), atFirst["pieces"].size());
    EXPECT_EQ(state["joints"].size(), atFirst["joints"].size());
    // These limits are in the coordinates of the default 720x1280 screen.
    constexpr int BelowTheHud = 160;
    constexpr int AboveTheJug = 860;
    for (const Json& piece : state["pieces"]) {
        for (const Json& point : piece["rings"][0]) {
            ASSERT_TRUE(point[0] > 0 && point[0] < 720 && point[1] > BelowTheHud && point[1] < AboveTheJug)
                << point;
        }
    }
}

// The level's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevel, testing::ValuesIn(AllLevels()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
