/*
 * Checks what the buttons and first touches of the home and win screens set off: adverts, log
 * lines, calls to the phone, and the removal of the tutorial and the first play hint. Much of it
 * is visible only in the log, so tests count lines or compare their order. Where the order against
 * phone calls matters, a wrapper puts those calls into the same log.
 */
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

/// Writes each call on the phone into a log, so that it shows in order with the log's own lines.
class PhoneInLog final : public IPhone {
public:
    PhoneInLog(IPhone& phone, std::vector<std::string>& log) : _phone(phone), _log(log) {
        // Takes the place of the wrapped phone for as long as this object lives, and the
        // destructor connects that one again. Both the phone and the log are held by reference and
        // must outlive it.
        Phone::Connect(this);
    }
    ~PhoneInLog() override { Phone::Connect(&_phone); }

    PhoneValue Call(std::string_view method, const PhoneArguments& arguments) override {
        // Logged before the call is passed on, so that lines written during the call come after
        // this one.
        _log.push_back("phone: " + std::string(method));
        return _phone.Call(method, arguments);
    }
    bool HasClass(std::string_view name) const override { return _phone.HasClass(name); }

private:
    IPhone& _phone;
    std::vector<std::string>& _log;
};

class GameButtons : public LevelTest {
protected:
    void Load() {
        Scenes::Load(GameplaySceneIndex);
        Step(10);
    }

    // Counts hidden hints as well, whereas HintShown looks only at active ones. Together they tell
    // a hidden hint from a missing one.
    static int Hints() { return static_cast<int>(FindAll<KeepTutorialHidden>(Include::Inactive).size()); }
    static bool HintShown() { return !FindAll<KeepTutorialHidden>().empty(); }

    void Touch() { Click(OnScreen({0, 0})); }

    static inline CashLayer cash;
};

TEST_F(GameButtons, TheContinueButtonAsksForTheWinAdvertFromTheFourthLevelOn) {
    options.bonusLevels = false;
    for (const auto& [number, adverts] : {std::pair{3, 0}, {4, 1}}) {
        // The saved index counts from zero, so level 4 is stored as 3.
        save->SetValue(lastLoadedLevelKey, number - 1);
        Start();
        CutRope();
        StepUntil([this] { return CanTap("ContinueButton"); });
        // The log keeps growing from row to row, so only the difference made by the tap is
        // compared.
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
        // The tutorial has to be there first, as its absence after the tap would otherwise prove
        // nothing.
        StepUntil([] { return static_cast<bool>(FindNode("TutorialSlicer")); });
        // A press without a move: nothing is cut.
        Tap(control);
        EXPECT_FALSE(FindNode("TutorialSlicer"));
        EXPECT_EQ(FindAll<SlicableData>().size(), 1u);
    }
}

TEST_F(GameButtons, TheContinueButtonTellsTheSdkOfTheFinishBeforeItLogsIt) {
    options.bonusLevels = false;
    Start();
    CutRope();
    StepUntil([this] { return CanTap("ContinueButton"); });
    // Connected only after the win, so that it witnesses just the calls that the tap sets off.
    const PhoneInLog witness(phone, logLines);
    const std::size_t before = logLines.size();
    Tap("ContinueButton");
    const std::vector<std::string> after(logLines.begin() + static_cast<std::ptrdiff_t>(before),
                                         logLines.end());
    // Both lines must be found before their places are compared, because a missing one would give
    // the end of the list.
    const auto told = std::ranges::find(after, "phone: finishLevel");
    const auto logged = std::ranges::find(after, "完成第1关");
    ASSERT_NE(told, after.end());
    ASSERT_NE(logged, after.end());
    EXPECT_LT(told, logged);
}

TEST_F(GameButtons, TheFirstPlayHintWaitsForATouchOnTheLevelTabAndNeverComesBack) {
    cash.on = true;
    GamePort::Connect(cash);
    HongBaoConfigData::MainGroupType = GROUP::NEW;
    Load();
    ASSERT_TRUE(HintShown());
    // The same touch is made in both groups: it must do nothing in NEW and dismiss the hint in
    // LEVEL.
    Touch();
    EXPECT_TRUE(HintShown());

    HongBaoConfigData::MainGroupType = GROUP::LEVEL;
    Touch();
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Logged("fst_play4_close"), 1);

    const int shown = Logged("fst_play4_show");
    Load();
    // The second load logs the showing again, though the hint itself exists and stays hidden.
    EXPECT_EQ(Logged("fst_play4_show"), shown + 1);
    EXPECT_EQ(Hints(), 1);
    EXPECT_FALSE(HintShown());
}

TEST_F(GameButtons, WithoutTheKitAnyTouchDismissesTheFirstPlayHint) {
    // No cash layer is connected here and no group is chosen, so the first touch must be enough.
    Load();
    ASSERT_TRUE(HintShown());
    Touch();
    EXPECT_FALSE(HintShown());
}

}  // namespace
