/*
 * Feeds small text tables to the localization manager and checks the lookup, the fallback for
 * missing files and the labels that take their text and font from it.
 */
#include "engine/ui/label.h"
#include "framework/text/localization_manager.h"
#include "framework/text/localize_text.h"
#include "support/engine_test.h"

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, ReadsKeysInAnyCaseAndKeepsTheFirstText) {
    LocalizationManager::LoadTable("stale=old");
    // Loading replaces the earlier table, so "stale" is gone and comes back as its own trimmed,
    // lower-case key. Of the two lines for "a" the first wins, and a text ends at a second equals
    // sign, giving "Hello". "greeting" has no equals sign but still counts as a key, hence a
    // single log entry.
    LocalizationManager::LoadTable(" A = x \r\n\r\na=y\ntitle=Hello=World\ngreeting\r\nLEVEL {0}=Level {0}");
    const std::pair<const char*, const char*> cases[] = {
        {"a", "x"}, {"TITLE", "Hello"}, {"greeting", ""}, {"  LEVEL {0} ", "Level {0}"}, {" Stale", "stale"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(LocalizationManager::T(key), text);
    EXPECT_EQ(Logged("localization text not found for key: "), 1);
}

TEST_F(LocalizationTest, AMissingFileFallsBackToTheDefaultAndThenToTheTableAsItIs) {
    auto& manager = Node::Create("Texts").Add<LocalizationManager>();
    LocalizationManager::LoadTable("");
    manager.LoadLocalization("xx");
    // The first load already fell back to the default file. Now both names are missing, and the
    // lookup shows that its table survives.
    manager.DefaultFile = "yy";
    manager.LoadLocalization("xx");
    EXPECT_EQ(LocalizationManager::T("Bonus Level"), "BONUS LEVEL");
}

TEST_F(LocalizationTest, LabelsTakeTheFontAndUnlessExemptTheText) {
    auto& translated = Node::Create("Translated").Add<Label>("own");
    translated.GetNode().Add<LocalizeText>().Key = "Bonus Level";
    auto& exempt = Node::Create("Exempt").Add<Label>("own");
    exempt.GetNode().Add<LocalizeText>().NoText = true;
    Node::Create("Bare").Add<LocalizeText>();
    auto& manager = Node::Create("Texts").Add<LocalizationManager>();
    manager.ChineseFont = Font::Plain;
    manager.SetSystemLocale();
    Step();
    EXPECT_EQ(translated.Text(), "BONUS LEVEL");
    EXPECT_EQ(exempt.Text(), "own");
    EXPECT_EQ(exempt.Style().font, Font::Plain);
    EXPECT_EQ(Logged("no label to localize on Bare"), 1);
}
