/*
 * Lays out levels in the editor by pressing its controls and the fruit, then checks both the
 * pieces on screen and the stored "CustomLevel". The fixture aims at the fruit by its current
 * outline, so the tests hold no fixed coordinates for it. Opening again quits the running game and
 * starts another on the same data folder, which shows what really was stored.
 */
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "journeys/support/kit_play.h"

namespace {

class LevelEditor : public KitPlay {
protected:
    LevelEditor() {
        SwitchCashOff();
        scene = "Gameplay_1.0_LEVELGEN";
    }

    void Open() {
        Launch();
        WaitForText("Play");
        Wait(0.2f);
    }

    Json Fruits() { return State()["pieces"]; }

    // The mean of the corners in the first piece's first ring, used as the place to press: corners
    // (0,0), (10,0), (10,10) and (0,10) give (5,5). Throws when there is no piece.
    Vec2 MiddleOfFruit() {
        const Json outline = Fruits().at(0)["rings"][0];
        Vec2 sum(0);
        for (const Json& point : outline) sum += Vec2(point[0].get<float>(), point[1].get<float>());
        return sum / static_cast<float>(outline.size());
    }

    // Leaves the finger down. The caller sends the release.
    void PressFruit() {
        const Vec2 middle = MiddleOfFruit();
        Send(Format("press {0} {1}", middle.x, middle.y));
    }

    void DoubleTapFruit() {
        for (int tap = 0; tap < 2; ++tap) {
            PressFruit();
            Send("release");
        }
    }

    Json Save() {
        // The stored data is read straight after the tap, with no frames waited for, so the button
        // must have written it by then.
        Tap("SaveLevel");
        return Saved("CustomLevel");
    }
};

TEST_F(LevelEditor, ALevelIsLaidOutSavedLoadedAndPlayed) {
    Open();
    EXPECT_EQ(GameState(), "LevelEdit");
    EXPECT_TRUE(Fruits().empty());

    Tap("AddFruit");
    DoubleTapFruit();
    const Vec2 from = MiddleOfFruit();
    // Screen y grows downwards, so this drags the fruit 25 to the right and 100 up.
    Swipe(from.x, from.y, from.x + 25, from.y - 100);
    PressFruit();
    Send("wheel -2");
    Send("shift-wheel 2");
    Send("release");
    // The finger is off the fruit by now, so this turn must not change the scale of 0.8 expected
    // below.
    Send("wheel 5");

    const Json level = Save();
    ASSERT_EQ(level["Slicables"].size(), 1u);
    const Json& fruit = level["Slicables"][0];
    EXPECT_EQ(fruit["Id"], 1);
    EXPECT_NEAR(fruit["Position"]["x"], 0.5, 0.01);
    EXPECT_NEAR(fruit["Position"]["y"], 5.5, 0.01);
    EXPECT_NEAR(fruit["Scale"]["x"], 0.8, 0.01);
    EXPECT_NEAR(fruit["Rotation"], 330, 0.01);

    const Vec2 laidOut = MiddleOfFruit();
    // This second fruit is not saved, so loading must take it away again and leave one.
    Tap("AddFruit");
    Tap("LoadSavedLevel");
    EXPECT_EQ(Fruits().size(), 1u);
    // After a restart the saved layout must be there without pressing the load button.
    Open();
    ASSERT_EQ(Fruits().size(), 1u);
    EXPECT_LT(glm::distance(MiddleOfFruit(), laidOut), 1);

    Tap("StartStopEditButton");
    EXPECT_FALSE(CanTap("AddFruit"));
    Wait(1);
    // The fruit hangs still while edited and has dropped by more than 50 after a second of play.
    EXPECT_GT(MiddleOfFruit().y, laidOut.y + 50);
    WinLevel();
    EXPECT_GT(State()["stars"], 0);
}

TEST_F(LevelEditor, TheDebugMenuOpensItClearOfTheKitsHomeBar) {
    settings["phone"]["answers"] = {{"getPrjid", "804157"}};
    scene = "Gameplay";
    SkipFirstRun();
    Launch();
    for (const char* control :
         {"TabLevel", "SettingsButton", "DebugButton", "Tabs/Other", "OpenLevelEditor", "AddFruit"}) {
        Tap(control);
        Wait(0.5f);
    }
    EXPECT_FALSE(CanTap("TabLevel"));
    Tap("StartStopEditButton");
    WinLevel();
    WaitForControl("butOpen");
}

TEST_F(LevelEditor, LayoutsWrapAndClearingKeepsTheLayout) {
    Open();
    Tap("AddFruit");
    Tap("PrevLevel");
    // Going back from the first layout must wrap to the last, whose id is above 0. Going forward
    // from there gives 0 again.
    const Json last = Save()["LevelLayoutId"];
    EXPECT_GT(last, 0);
    Tap("NextLevel");
    EXPECT_EQ(Save()["LevelLayoutId"], 0);

    Tap("PrevLevel");
    Wait(0.2f);
    EXPECT_EQ(Fruits().size(), 1u);
    Tap("ClearScene");
    Wait(0.5f);
    EXPECT_TRUE(Fruits().empty());
    EXPECT_EQ(Save(), Json({{"LevelLayoutId", last}, {"Slicables", Json::array()}}));
}

TEST_F(LevelEditor, SavedIdsOutsideTheirListsReadAsTheFirst) {
    for (const int id : {-1, 999}) {
        // SetSaved may write only while no game is running. On the first pass there is none, and
        // Quit does nothing.
        Quit();
        const Json fruit{{"Id", id},
                         {"Position", {{"x", 0}, {"y", 3}, {"z", 0}}},
                         {"Scale", {{"x", 1}, {"y", 1}, {"z", 1}}},
                         {"Rotation", 0}};
        SetSaved("CustomLevel", {{"LevelLayoutId", id}, {"Slicables", Json::array({fruit})}});
        Open();
        const Json level = Save();
        EXPECT_EQ(level["LevelLayoutId"], 0);
        EXPECT_EQ(level["Slicables"].at(0)["Id"], 0);
    }
}

TEST_F(LevelEditor, PlayingRightAfterALayoutChangeStillCuts) {
    Open();
    // Nothing has been saved yet, and no wait is put between these taps, so play starts at once
    // after the changes.
    Tap("LoadSavedLevel");
    Tap("AddFruit");
    Tap("StartStopEditButton");
    Wait(1.5f);
    CutOnce();
    // One fruit was added, so more than one piece means that the swipe cut it.
    EXPECT_GT(Fruits().size(), 1u);
}

}  // namespace
