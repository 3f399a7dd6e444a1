/*
 * Plays through owning, choosing, buying and being offered knives, and through the coins that
 * levels and prizes pay. Tests write the save first and then load the gameplay scene, since the
 * handlers' starting state comes from there. Taps go through the real buttons, and results are
 * read from the save, the handlers and the screen. A recording port stands in for the platform
 * side and keeps the last toast and the state of the home bar.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/knives/currency_handler.h"
#include "game/knives/knife_shop_handler.h"
#include "game/knives/knife_unlock.h"
#include "game/level/bonus_level_handler.h"
#include "game/port.h"
#include "game/scene_names.h"
#include "game/support/level_test.h"

using testing::ElementsAre;

namespace {

using Names = std::vector<std::string>;

// Keeps the order of the list, so that ElementsAre checks the order as well as the contents.
Names NamesOf(const KnifeDataList& knives) {
    Names names;
    for (const KnifeData& knife : knives) names.push_back(knife.Name());
    return names;
}

// Keeps only the latest value of each call, so a test sees the final state and not how often it
// changed.
struct CashLayer : GamePort {
    void ShowToast(std::string_view text) override { toast = text; }
    void SetHomeBarShown(bool shown) override { homeBarShown = shown; }

    std::string toast;
    bool homeBarShown = true;
};

class Knives : public LevelTest {
protected:
    // The port is a static member, so it outlives each fixture, and what it recorded carries over
    // from one test to the next.
    Knives() { GamePort::Connect(cash); }

    /// To the home view, or to the offer that comes over it.
    void Load() {
        Scenes::Load(GameplaySceneIndex);
        StepSeconds(0.5f);
    }

    // These helpers search again on each call, so that they reach the objects of the scene loaded
    // last. A reference kept across Load would not.
    static KnifeShopHandler& Shop() { return *Find<KnifeShopHandler>(); }
    static KnifeUnlock& Unlock() { return *Find<KnifeUnlock>(); }
    static CurrencyHandler& Coins() { return *Find<CurrencyHandler>(); }
    static bool IsOfferUp() { return Unlock().UnlockScreen->IsActive(); }
    static std::string CoinsOnShow() { return FindNode("TotalCurrency")->Get<Label>()->Text(); }

    static inline CashLayer cash;
};

TEST_F(Knives, TheSavedListsStartWithTheFirstKnifeAndSkipUnknownNames) {
    Load();
    EXPECT_THAT(NamesOf(Unlock().GetUnlockedKnives()), ElementsAre("chef"));
    EXPECT_EQ(Unlock().GetLockedKnives().front().Name(), "cleaver");
    // Reading the lists must not write the default into the save.
    EXPECT_FALSE(save->HasKey("UnlockedKnives"));

    // The saved list holds an unknown name, which the next unlock drops when it writes the list
    // back. The unknown selected knife falls back to chef.
    save->SetValue("UnlockedKnives", Names{"axe", "spoon", "chef"});
    save->SetValue("SelectedKnife", std::string("spoon"));
    EXPECT_EQ(Shop().LoadSelectedKnife().Name(), "chef");
    // Unlocking twice must leave a single katana in the list.
    for (int i = 0; i < 2; ++i) Unlock().UnlockKnife(Shop().GetKnifeData("katana").value());
    EXPECT_THAT(save->GetValue<Names>("UnlockedKnives"), ElementsAre("axe", "chef", "katana"));
    // Owned and enabled are separate: axe is owned through the saved list, yet it is not among the
    // enabled knives.
    EXPECT_THAT(NamesOf(Unlock().GetEnabledKnives()), ElementsAre("chef", "katana"));

    Unlock().LockAllKnives();
    EXPECT_THAT(NamesOf(Unlock().GetUnlockedKnives()), ElementsAre("chef"));
}

TEST_F(Knives, AnOfferNeedsThreeStarsAndThreeLevelsAndNoBonusLevelNearby) {
    // An offer needs 3 stars and a level at least 3 past the last offer: with the last one at 3,
    // level 5 is too early and level 6 is due. Bonus progress of 4, or a bonus level about to be
    // played, holds it back even at level 9.
    const struct {
        int stars, level, lastOffer, bonusProgress;
        bool playsBonus, offered;
    } cases[] = {
        {3, 2, 0, 0, false, false}, {3, 3, 0, 0, false, true}, {2, 9, 0, 0, false, false},
        {3, 5, 3, 0, false, false}, {3, 6, 3, 0, false, true}, {3, 9, 0, 4, false, false},
        {3, 9, 0, 0, true, false},
    };
    for (const auto& row : cases) {
        // The pointer difference is the index of the row, which a failure then prints.
        SCOPED_TRACE(&row - cases);
        save->SetValue("LastLevelStars", row.stars);
        save->SetValue(lastLoadedLevelKey, row.level);
        save->SetValue("LastKnifeUnlock", row.lastOffer);
        save->SetValue(BonusLevelProgressKey, row.bonusProgress);
        save->SetValue(PlayBonusLevelKey, row.playsBonus);
        Load();
        EXPECT_EQ(IsOfferUp(), row.offered);
        // An offer records its level at once, without waiting for an answer, and a load without an
        // offer leaves the record alone.
        EXPECT_EQ(save->GetValue("LastKnifeUnlock", 0), row.offered ? row.level : row.lastOffer);
    }
}

TEST_F(Knives, AnOfferCanComeAsSoonAsTheLevelIsWon) {
    save->SetValue(lastLoadedLevelKey, 3);
    Start();
    // Has to be set before the win, which is when the offer is expected here.
    Unlock().UnlockAtLevelStart = false;
    CutRope();
    StepUntil(IsOfferUp);
    Tap("UnlockRewardedButton");
    // The two are chef, owned from the start, and the knife just unlocked.
    EXPECT_EQ(Unlock().GetUnlockedKnives().size(), 2);
    StepUntil([this] { return CanTap("ContinueButton"); });
    EXPECT_FALSE(cash.homeBarShown);
}

TEST_F(Knives, WithEveryKnifeOwnedNothingIsOfferedOrSold) {
    Load();
    Unlock().UnlockAndEnableAllKnives();
    // Three stars at level 3 would bring an offer on the next load if a locked knife were left.
    save->SetValue("LastLevelStars", 3);
    save->SetValue(lastLoadedLevelKey, 3);
    save->SetValue("CURRENCY", 1000);
    Load();
    EXPECT_EQ(Logged("No more knives to unlock :("), 1);
    Tap("OpenKnifeShopButton");
    Tap("UnlockRandomButton");
    EXPECT_EQ(cash.toast, "已经全部解锁");
    EXPECT_EQ(Coins().Balance(), 1000);
}

TEST_F(Knives, ARefusedPaymentBuysNothing) {
    save->SetValue("CURRENCY", 1000);
    Load();
    Tap("OpenKnifeShopButton");
    Hit(Key::Q);
    Tap("UnlockRandomButton");
    // Leaves time for an offer that comes late. The logged line shows that the tap did reach the
    // button.
    StepSeconds(4);
    EXPECT_EQ(Logged("点击购买按钮"), 1);
    EXPECT_FALSE(IsOfferUp());
    EXPECT_EQ(Coins().Balance(), 0);
}

TEST_F(Knives, EveryWayOutOfAPurchaseChargesOnceAndRestoresTheHomeView) {
    for (const char* way : {"LooseItButton", "UnlockRewardedButton"}) {
        SCOPED_TRACE(way);
        save->SetValue("CURRENCY", 2000);
        Load();
        Tap("OpenKnifeShopButton");
        Tap("UnlockRandomButton");
        // The second tap comes while the first purchase is still open and must cost nothing: 2000
        // falls to 1000, not to 0.
        Tap("UnlockRandomButton");
        EXPECT_FALSE(cash.homeBarShown);
        Tap(way);
        EXPECT_EQ(Coins().Balance(), 1000);
        EXPECT_TRUE(cash.homeBarShown);

        Tap("OpenKnifeShopButton");
        std::vector<Ref<Node>> marked = FindNode("KnivesContainer")->Children();
        // Leaves only the cells whose selection mark is active. There must be exactly one, and it
        // must bear the name of the knife in use.
        std::erase_if(marked,
                      [](const Ref<Node>& cell) { return !cell->Find("Background_Selected")->IsActive(); });
        ASSERT_EQ(marked.size(), 1);
        EXPECT_EQ(marked[0]->Name(), Shop().LoadSelectedKnife().Name());
        Tap("CloseShopButton");
        EXPECT_TRUE(cash.homeBarShown);
        EXPECT_TRUE(CanTap("ButStartGame"));
    }
}

TEST_F(Knives, OnlyAnOwnedKnifeCanBeChosenAndItIsTheOneThatCuts) {
    save->SetValue("UnlockedKnives", Names{"chef", "axe"});
    Load();
    Tap("OpenKnifeShopButton");
    Tap("axe");
    // Katana is not in the saved list, so this tap must leave axe selected.
    Tap("katana");
    EXPECT_EQ(save->GetValue<std::string>("SelectedKnife"), "axe");
    // Meshes are compared by address: the preview and the weapon in play must share the same mesh,
    // and an equal copy would not pass.
    const Mesh* previewed = &FindNode("KnifeShopCanvas/Rotator")->GetInChildren<MeshRenderer>()->GetMesh();
    Tap("CloseShopButton");

    Tap("ButStartGame");
    Press(OnScreen({-2, 0}));
    EXPECT_EQ(&FindWithTag(Tags::Weapon)->GetInChildren<MeshRenderer>()->GetMesh(), previewed);
}

TEST_F(Knives, ALevelPaysItsProgressRoundedUpAndABonusLevelDouble) {
    Load();
    Coins().SetProgress(0.501f);
    Coins().OnLevelComplete(false);
    // A progress of 0.501 is worth 50.1 coins and pays 51. The full bonus level then pays twice
    // 100, which makes 251.
    EXPECT_EQ(Coins().Balance(), 51);
    Coins().SetProgress(1);
    Coins().OnLevelComplete(true);
    EXPECT_EQ(save->GetValue("CURRENCY", 0), 251);

    // A prize that arrives during the count is not wiped from the display by its end.
    Hit(Key::A);
    // Long enough for both the count and the prize to finish: 251 and the prize of 1000 make 1251.
    StepSeconds(5);
    EXPECT_EQ(CoinsOnShow(), "1251");
}

TEST_F(Knives, WhileCoinsAreOffOnlyPrizesReachTheSavedBalance) {
    save->SetValue("CURRENCY", 70);
    Load();
    Coins().EnableCurrency(false);
    Coins().SetProgress(1);
    Coins().OnLevelComplete(false);
    // With coins off the balance reads as 0 and completing a level pays nothing, but the saved 70
    // stays. The prize of 100 is added to it, and spending is refused even though 170 are saved.
    EXPECT_EQ(Coins().Balance(), 0);
    EXPECT_FALSE(FindNode("TotalCurrency"));
    Coins().AddCu(100);
    EXPECT_FALSE(Coins().DecreaseBalance(1));
    EXPECT_EQ(save->GetValue("CURRENCY", 0), 170);
}

}  // namespace
