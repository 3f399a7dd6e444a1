/*
 * Drives the HUD of a started level directly, through its setters and cut events, and reads back
 * label texts, colors and star nodes. The save is written before Start, because the title depends
 * on the saved level and the bonus flag. The cut limit also reaches the game state, and the cheers
 * are tested apart from real cuts by calling their handler.
 */
#include "engine/ui/label.h"
#include "framework/text/localization_manager.h"
#include "game/hud/cheer_text_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/support/level_test.h"

namespace {

using LevelHud = LevelTest;

TEST_F(LevelHud, TheMeterLightsEveryStarEarnedAndNeverGoesBack) {
    Start();
    const Node& meter = *Hud().BottomProgressionMeter;
    const struct {
        float progress;
        // The rows share one started level, so their order matters: 0.6 comes after 0.8 and must
        // still read 80% with two stars.
        const char* text;
        int stars;
    } steps[] = {{0.01f, "0%", 0}, {0.011f, "1%", 0}, {0.4f, "40%", 0},
                 {0.8f, "80%", 2}, {0.6f, "80%", 2},  {0.96f, "96%", 3}};
    for (const auto& [value, text, stars] : steps) {
        Hud().SetProgress(value);
        EXPECT_EQ(meter.Find("HorizontalLine/ProgressText")->Get<Label>()->Text(), text);
        for (int star = 1; star <= MaxStars; ++star) {
            EXPECT_EQ(meter.Find(Format("Stars/Star{0}", star))->Child(0).IsActive(), star <= stars) << value;
        }
    }
}

TEST_F(LevelHud, TheTitleNamesALevelABonusLevelOrABoss) {
    // The saved index counts from zero, so 4 is titled LEVEL 5.
    save->SetValue(lastLoadedLevelKey, 4);
    Start();
    EXPECT_EQ(Hud()._currentLevel->Text(), "LEVEL 5");

    save->SetValue(PlayBonusLevelKey, true);
    Start();
    EXPECT_TRUE(UIProgressHandler::BonusState);
    EXPECT_NE(Hud()._currentLevel->Text(), "LEVEL 5");

    save->SetValue(PlayBonusLevelKey, false);
    // Position 1 is just behind the opening brace of the level's JSON, so the flag becomes its
    // first member.
    level.insert(1, R"("boss": true, )");
    Start();
    EXPECT_FALSE(UIProgressHandler::BonusState);
    EXPECT_EQ(Hud()._currentLevel->Text(), "BOSS LEVEL");
}

TEST_F(LevelHud, EveryTextItLooksUpHasAnEnglishEntry) {
    save->SetValue(PlayBonusLevelKey, true);
    Start();
    const std::vector<Ref<CheerTextHandler>> cheers = FindAll<CheerTextHandler>(Include::Inactive);
    ASSERT_FALSE(cheers.empty());
    for (const Ref<CheerTextHandler>& cheer : cheers) {
        for (const auto* texts :
             {&cheer->Cuts1Texts, &cheer->Cuts2Texts, &cheer->Cuts3Texts, &cheer->Cuts4OrMoreTexts}) {
            ASSERT_FALSE(texts->empty());
            // The result is dropped on purpose: a text without an entry shows up in the log, which
            // is counted at the end for both starts.
            for (const std::string& text : *texts) LocalizationManager::T(text);
        }
    }
    save->SetValue(PlayBonusLevelKey, false);
    Start();
    EXPECT_EQ(Logged("localization text not found"), 0);
}

TEST_F(LevelHud, ACutLimitWarnsAtFiveAndFailsAtNone) {
    Start();
    Hud().SetMaxCuts(7, false);
    // CutCount is the total so far, not an increment. Of 7 cuts, 1 leaves 6 in white, 2 leave 5 in
    // red, and 7 leave 0, which ends play.
    events->Send(CutEvent{.CutCount = 1});
    EXPECT_EQ(Hud()._cutsText->color, Colors::White);
    events->Send(CutEvent{.CutCount = 2});
    EXPECT_EQ(Hud()._cutsText->color, Colors::Red);
    EXPECT_EQ(State(), GameStateEnum::Playing);
    events->Send(CutEvent{.CutCount = 7});
    EXPECT_EQ(Hud()._cutsText->Text(), "0");
    EXPECT_EQ(State(), GameStateEnum::Waiting);
}

TEST_F(LevelHud, CountsThatComeTogetherMakeOneCheer) {
    Start();
    CheerTextHandler& cheer = *Find<CheerTextHandler>();
    // One distinct word in each list tells which list a cheer came from. Two calls draw on
    // Cuts1Texts, three on Cuts2Texts, five on Cuts3Texts and six on Cuts4OrMoreTexts, while a
    // single call shows nothing.
    cheer.Cuts1Texts = {"two"};
    cheer.Cuts2Texts = {"three"};
    cheer.Cuts3Texts = {"five"};
    cheer.Cuts4OrMoreTexts = {"more"};
    for (const auto& [count, text] : {std::pair{1, ""}, {2, "two"}, {3, "three"}, {5, "five"}, {6, "more"}}) {
        for (int i = 0; i < count; ++i) cheer.ShowText(1, {}, true);
        StepSeconds(0.2f);
        EXPECT_EQ(cheer.Text->GetNode().IsActive() ? cheer.Text->Text() : "", text);
        // Lets the text run out, so that the next row starts with nothing on show.
        StepSeconds(cheer.TextVisibleSeconds);
    }
}

}  // namespace
