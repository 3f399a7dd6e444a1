#include "game/pieces/slicable_data.h"
#include "game/port.h"
#include "game/scene_names.h"
#include "game/screens/keep_tutorial_hidden.h"
#include "game/support/level_test.h"
#include "services/chat/hongbao_config_data.h"

namespace {

struct CashLayer : GamePort {
    bool IsCashOn() override { return on; }

    bool on = false;
};

class GameButtons : public LevelTest {
protected:
    void Load() {
        Scenes::Load(GameplaySceneIndex);
        Step(10);
    }

    static int Hints() { return static_cast<int>(FindAll<KeepTutorialHidden>(Include::Inactive).size()); }
    static bool HintShown() { return !FindAll<KeepTutorialHidden>().empty(); }

    void Touch() { Click(OnScreen({0, 0})); }

    static inline CashLayer cash;
};

TEST_F(GameButtons, TheContinueButtonAsksForTheWinAdvertFromTheFourthLevelOn) {
    options.bonusLevels = false;
    for (const auto& [number, adverts] : {std::pair{3, 0}, {4, 1}}) {
        save->SetValue(lastLoadedLevelKey, number - 1);
        Start();
        CutRope();
        StepUntil([this] { return CanTap("ContinueButton"); });
        const int advertsBefore = Logged("ADManger OpenAd : level_win");
        const std::string finished = Format("完成第{0}关", number);
        const int finishedBefore = Logged(finished);
        Tap("ContinueButton");
        EXPECT_EQ(Logged("ADManger OpenAd : level_win") - advertsBefore, adverts) << number;
        EXPECT_EQ(Logged(finished) - finishedBefore, 1) << number;
    }
}

TEST_F(GameButtons, TheFirstTouchOnPlayOrOnTheFieldRemovesTheTutorial) {
    level = R"({"fruits": [{"kind": "orange", "at": [0, 2], "ropes": [[0, 6]]}], "tutorial": [-3, 2]})";
    for (const char* control : {"ButStartGame", "ButStartGame/Anywhere"}) {
        SCOPED_TRACE(control);
        Load();
        StepUntil([] { return static_cast<bool>(FindNode("TutorialSlicer")); });
        // A press without a move: nothing is cut.
        Tap(control);
        EXPECT_FALSE(FindNode("TutorialSlicer"));
        EXPECT_EQ(FindAll<SlicableData>().size(), 1u);
    }
}

TEST_F(GameButtons, TheFirstPlayHintWaitsForATouchOnTheLevelTabAndNeverComesBack) {
    cash.on = true;
    GamePort::Connect(cash);
    HongBaoConfigData::MainGroupType = GROUP::NEW;
    Load();
    ASSERT_TRUE(HintShown());
    Touch();
    EXPECT_TRUE(HintShown());

    HongBaoConfigData::MainGroupType = GROUP::LEVEL;
    Touch();
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Logged("fst_play4_close"), 1);

    const int shown = Logged("fst_play4_show");
    Load();
    EXPECT_EQ(Logged("fst_play4_show"), shown + 1);
    EXPECT_EQ(Hints(), 1);
    EXPECT_FALSE(HintShown());
}

TEST_F(GameButtons, WithoutTheKitAnyTouchDismissesTheFirstPlayHint) {
    Load();
    ASSERT_TRUE(HintShown());
    Touch();
    EXPECT_FALSE(HintShown());
}

}  // namespace
