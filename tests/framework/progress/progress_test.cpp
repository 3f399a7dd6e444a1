/*
 * Checks the course of a game: progress and score, the choice of levels, the two level loaders and
 * the manager that switches screens. The parts share one bus and one save. Requests go in as enum
 * keys, changes come out as typed events, and `heard` keeps them as text in order, so that a test
 * can compare a whole sequence; loader callbacks write to the same list.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "framework/events/event_manager.h"
#include "framework/events/generic_game_events.h"
#include "framework/events/level_events.h"
#include "framework/events/score_events.h"
#include "framework/progress/generic_game_manager.h"
#include "framework/progress/level_loader_prefab.h"
#include "framework/progress/level_loader_scene.h"
#include "framework/save/save_system_json.h"
#include "framework/widgets/canvas_manager.h"
#include "support/engine_test.h"

using namespace Ferrobin::Framework;
using namespace Ferrobin::Framework::Events;
using testing::ElementsAre;

namespace {

/// Each level is named after its index.
std::shared_ptr<GenericLevelsConfig> Levels(int count, int levelsToSkip) {
    const auto config = std::make_shared<GenericLevelsConfig>();
    config->levelsToSkip = levelsToSkip;
    for (int index = 0; index < count; ++index) {
        // The prefab puts a bare `GenericLevel` on its root; the name is what tells a test which
        // index was chosen.
        config->levelPrefabs.push_back({ToText(index), [](Node& root) { root.Add<GenericLevel>(); }});
    }
    return config;
}

class ProgressTest : public EngineTest {
protected:
    // `fields` are pointers to members, read from the event in the order of the placeholders. The
    // handler keeps `pattern` as a bare pointer, so the text must outlive the connection; the
    // tests pass literals.
    template <class Event, class... Fields>
    void Record(const char* pattern, Fields... fields) {
        bus.Connect<Event>({Owner::Process(), [=, this](const Event& event) {
                                heard.push_back(Format(pattern, event.*fields...));
                            }});
    }

    EventManager bus;
    SaveSystemJson save;
    ProgressManager progress{bus, save};
    ScoreManager score{bus, save};
    std::vector<std::string> heard;
    const Listener<const std::string&> hear{Owner::Process(),
                                            [this](const std::string& text) { heard.push_back(text); }};
};

TEST_F(ProgressTest, ProgressIsAnnouncedAsAnUnclampedFractionOfItsRange) {
    Record<OnLevelChanged>("level {0}", &OnLevelChanged::NewLevel);
    Record<OnLevelProgress>("{0}", &OnLevelProgress::ProgressDecimal);
    // The range 10 to 20 gives (15 - 10) / 10 = 0.5 and (25 - 10) / 10 = 1.5. A reset returns to
    // the start of the range, 10, not to zero.
    progress.InitProgress(2, 10, 20);
    progress.SetProgress(15);
    progress.SetProgress(25);
    progress.ResetProgress();
    EXPECT_THAT(heard, ElementsAre("level 2", "0", "0.5", "1.5", "0"));
    EXPECT_EQ(progress.CurrentProgress(), 10);
}

TEST_F(ProgressTest, OnlyAScoreAboveTheSavedHighScoreReplacesIt) {
    Record<OnHighScoreSet>("high {0}", &OnHighScoreSet::NewHighScore);
    Record<OnHighScoreIncrease>("high {0} by {1}", &OnHighScoreIncrease::NewHighScore,
                                &OnHighScoreIncrease::Increase);
    Record<OnCurrentScoreIncrease>("up to {0}", &OnCurrentScoreIncrease::NewCurrentScore);
    Record<OnCurrentScoreDecrease>("down to {0}", &OnCurrentScoreDecrease::NewCurrentScore);
    // Stored before `Init`, which announces it. Reaching 40 only ties the record; 50 beats it by
    // 10, reported after the score event. Falling to -2 leaves the record alone, and setting 51
    // directly reports the record without an "up to".
    save.SetValue("HighScore", 40);
    score.Init(0);
    score.IncreaseScore(40);
    score.IncreaseScore(10);
    score.DecreaseCurrentScore(52);
    score.SetCurrentScore(51);
    EXPECT_THAT(
        heard, ElementsAre("high 40", "up to 40", "up to 50", "high 50 by 10", "down to -2", "high 51 by 1"));
    EXPECT_EQ(save.GetValue<int>("HighScore"), 51);
}

TEST(LevelsConfigTest, KeysPastTheEndCycleThroughTheLevelsAfterThoseSkipped) {
    // Within the list the key is the index, and a negative key gives 0. Past the end it is skip +
    // (key - count) % (count - skip): key 16 gives 3 + 6 % 7 = 9, key 17 gives 3 + 7 % 7 = 3.
    // Skipping 7 of 5 still leaves the last level, 4.
    const struct {
        int count, skip, key, index;
    } cases[] = {{10, 3, -4, 0}, {10, 3, 9, 9}, {10, 3, 10, 3}, {10, 3, 16, 9},
                 {10, 3, 17, 3}, {1, 5, 8, 0},  {5, 7, 6, 4}};
    for (const auto& [count, skip, key, index] : cases) {
        EXPECT_EQ((*Levels(count, skip))[key].name, ToText(index)) << "key " << key;
    }
    EXPECT_THROW((*Levels(0, 0))[0], std::out_of_range);
    // With -1 skipped the cycle would start at index -1, which is refused.
    EXPECT_THROW((*Levels(3, -1))[3], std::out_of_range);
}

TEST_F(ProgressTest, LoadingALevelReplacesTheLastAndSavesTheIndexAsAsked) {
    LevelLoaderPrefab<GenericLevel> loader(Levels(10, 3), save);
    const Ref<GenericLevel> first = loader.LoadLevel(1);
    // Key 12 is two past the end of ten levels, so level 3 + 2 = 5 is loaded, while the key 12
    // itself is saved.
    const Ref<GenericLevel> second = loader.LoadLevel(12, hear);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_THAT(heard, ElementsAre("5"));
    EXPECT_EQ(save.GetValue<int>("LastLoadedLevel"), 12);
}

TEST_F(ProgressTest, TheSceneLoaderCallsBackForOneLoadOnly) {
    for (const char* name : {"First", "Second"}) Scenes::Register({name, [] {}});
    LevelLoaderScene loader(save);
    loader.LoadLevel(1, hear);
    Step();
    // No callback is passed here. The one from the first load must be gone by now, or "First"
    // would be heard too.
    loader.LoadLevel(0);
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_THAT(heard, ElementsAre("Second"));
}

TEST_F(ProgressTest, TheGenericGameGoesThroughItsScreensAndComesBackFromTheSettings) {
    Node& screens = Node::Create("Screens");
    auto& canvases = screens.Add<CanvasManager>();
    // The trailing blanks separate the names when the visible ones are joined below.
    canvases.startCanvas = screens.AddChild("start ");
    canvases.tutorialCanvas = screens.AddChild("tutorial ");
    canvases.gameCanvas = screens.AddChild("game ");
    canvases.levelCompletedCanvas = screens.AddChild("won ");
    canvases.gameOverCanvas = screens.AddChild("lost ");
    canvases.settingsCanvas = screens.AddChild("settings ");
    LevelLoaderPrefab<GenericLevel> loader(Levels(2, 0), save);
    GenericGameConfig config;
    config.scorePerProgressUpdate = 7;
    GenericGameManager game(bus, save, loader, score, progress, canvases, config);

    using enum GenericGameEvents;
    // Asking for the settings twice must not make the settings their own way back. Losing shows
    // its screen together with the game, so two names appear, and the later play request goes
    // straight to the game, without the tutorial.
    const std::pair<GenericGameEvents, std::string> steps[] = {{None, ""},
                                                               {GameLoaded, "start "},
                                                               {PlayGameRequest, "tutorial "},
                                                               {OpenSettingsRequest, "settings "},
                                                               {OpenSettingsRequest, "settings "},
                                                               {BackFromSettingsRequest, "tutorial "},
                                                               {LevelCompleteRequest, "won "},
                                                               {ContinueGameRequest, "game "},
                                                               {GameOverRequest, "game lost "},
                                                               {ReviveRequest, "game "},
                                                               {OpenSettingsRequest, "settings "},
                                                               {BackFromSettingsRequest, "game "},
                                                               {PlayGameRequest, "game "}};
    for (const auto& [command, expected] : steps) {
        bus.SendEnum(command);
        std::string shown;
        for (const Ref<Node>& screen : screens.Children()) shown += screen->IsActive() ? screen->Name() : "";
        EXPECT_EQ(shown, expected) << "after " << NameOf(command);
    }

    // The 13 ticks bring two progress updates of 7 points each, 14 in total.
    for (int tick = 0; tick < 13; ++tick) game.Tick();
    EXPECT_EQ(score.CurrentScore(), 14);
    bus.SendEnum(StartOverRequest);
    EXPECT_EQ(score.CurrentScore(), 0);
}

}  // namespace
