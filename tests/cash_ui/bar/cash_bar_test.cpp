/*
 * Drives the cash bar in the real gameplay scene, frame by frame, and then a few of its parts
 * without that scene. The fixture's phone rewards adverts and refuses logins without asking, so no
 * dialog holds up a test. Tests prepare the saved money or level, open panels through the home
 * manager, call button handlers directly, step time on, and then read labels, saves and the time
 * scale. Several steps end just before and just after a moment of change, so altering a duration
 * or speed in a panel means altering them too.
 */
#include "cash_ui/bar/choujiang_hongbao_panel.h"
#include "cash_ui/bar/choujiang_jiangli.h"
#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/coin_animation.h"
#include "cash_ui/bar/details_panel.h"
#include "cash_ui/bar/dividend_cards.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/hongbao_tixian_tip.h"
#include "cash_ui/bar/hongbao_top_amount.h"
#include "cash_ui/bar/immediately_panel.h"
#include "cash_ui/bar/new_people_panel.h"
#include "cash_ui/bar/rocket.h"
#include "cash_ui/bar/ui_manager.h"
#include "cash_ui/bar/withdraw_deposit_panel.h"
#include "cash_ui/bar/zhongjiang_race.h"
#include "cash_ui/cash_ports.h"
#include "content/cash_bar/popups.h"
#include "content/kit/kit.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/platform/prefs.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/framework_names.h"
#include "services/chat/hongbao_config_data.h"
#include "services/port.h"
#include "services/reward/hongbao_msg.h"
#include "services/reward/hongbao_sender.h"
#include "services/stores/carvella_config.h"
#include "services/stores/carvella_save.h"
#include "services/stores/game_data.h"
#include "services/stores/hongbao_data_save.h"
#include "standins/phone/stand_in_phone.h"
#include "support/engine_test.h"

namespace {

/// The cash bar in the real scene, for what no press can reach. There is no network.
class CashBarRules : public EngineTest {
protected:
    CashBarRules() {
        RegisterKitTemplates();
        Scenes::Register(GameplayScene());
        Scenes::Load(0);
        Step(3);
    }
    // The engine belongs to the base class and would outlive the members here. Resetting it first
    // takes the scene down while the phone still exists.
    ~CashBarRules() override { engine.reset(); }

    static UIManager& Home() { return *UIManager::inst(); }
    static void PassLevels(int count) {
        IProgressManager* progress = nullptr;
        TryGetService(progress);
        progress->InitProgress(count, 0, 1);
    }

    static std::string ToastText() { return FindNode("Cansas/Image/Text")->Get<Label>()->Text(); }

    /// Opens the wheel and the envelope of its first milestone.
    void OpenFirstMilestone() {
        Home().Show("ChoujiangPanel");
        StepSeconds(0.5f);
        // The next line looks for the envelope without a step in between, so it has to open within
        // this call.
        ChoujiangPanel::Inst->jianglis[0]->onClickGet();
        Find<ChoujiangHongbaoPanel>()->OpenBut->onClick();
    }

    // As a member it is connected before the constructor's body loads the scene.
    StandInPhone phone{{.adverts = AdvertPolicy::Reward, .login = LoginPolicy::Refuse}};
};

TEST_F(CashBarRules, ACreditThatReachesTheLimitLeavesNoPopupAndTheGameRunning) {
    for (const RedType kind :
         {RedType::NEW, RedType::LEVEL, RedType::ONLINEDOUBLE, RedType::CHOUJIANG, RedType::CHOUJIANG1}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // One hundredth short of 98, so that even a credit of 0.01 reaches the limit.
        CarvellaSave::SetMoney(97.99f);
        // CHOUJIANG1 is the one kind here that goes through the milestone's envelope; the other
        // four share NewPeoplePanel.
        const bool milestone = kind == RedType::CHOUJIANG1;
        Home().Show(milestone ? "ChoujiangHongbaoPanel" : "NewPeoplePanel", {kind, 0.01f});
        // As if it were the last in the list of popups.
        Time::SetScale(0);
        (milestone ? Find<ChoujiangHongbaoPanel>()->OpenBut : Find<NewPeoplePanel>()->OpenBut)->onClick();
        Step(2);
        EXPECT_GE(CarvellaSave::GetMoney(), 98);
        EXPECT_FALSE(Find<UIAnimator>());
        // The scale was set to 0 before the press, so the credit itself has to restore it.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(CashBarRules, AMilestoneThatReachesTheLimitClosesTheWheelAndLeavesTheGameRunning) {
    CarvellaSave::SetMoney(97.99f);
    // Unlike the envelopes shown alone above, this one has the wheel open beneath it, and both
    // have to go.
    OpenFirstMilestone();
    Step(2);
    EXPECT_GE(CarvellaSave::GetMoney(), 98);
    EXPECT_FALSE(Find<UIAnimator>());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CashBarRules, AClosedWheelNeitherPausesNorSpinsOn) {
    Home().Show("ChoujiangPanel");
    // Hidden in the frame it was shown in, so nothing that the opening left pending may act later.
    Home().Hide("ChoujiangPanel");
    // Without a kind in its arguments the panel must stay closed; the same call with one opens it.
    Home().Show("GetSharePanel", {});
    EXPECT_FALSE(Home().isPanelShowing("GetSharePanel"));
    Home().Show("GetSharePanel", {CAISHENTYPE::XISHEN});
    Step();
    EXPECT_TRUE(FindNode("GetSharePanel/Sheet/喜神"));
    EXPECT_FALSE(FindNode("GetSharePanel/Sheet/福神"));
    EXPECT_EQ(GameData::GetInt("XISHEN"), 1);

    Find<GetSharePanel>()->ButGet->onClick();
    EXPECT_EQ(Time::Scale(), 1);
    // Taking the gift must not count as a turn of the wheel that was closed.
    EXPECT_EQ(HongbaoDataSave::inst().choujiangTimesDone(), 0);
}

TEST_F(CashBarRules, TheNewUserEnvelopeCannotBeClosedAndPaysAFixedAmount) {
    Home().Show("NewPeoplePanel", {RedType::NEW});
    // Waits so that a close button which merely appears late would be noticed.
    StepSeconds(4);
    const Ref<NewPeoplePanel> envelope = Find<NewPeoplePanel>();
    EXPECT_FALSE(envelope->_Close->IsLive());
    envelope->OpenBut->onClick();
    EXPECT_EQ(Find<ImmediatelyPanel>()->_Double->Text(), "8.88元已存入");
    EXPECT_EQ(CarvellaSave::GetFloat(SaveName::NEWPEOPLEPANEL), 8.88f);

    // Opened over itself, the credited popup tells the new amount.
    Home().Show("ImmediatelyPanel", {0.5f});
    EXPECT_EQ(Find<ImmediatelyPanel>()->_Double->Text(), "0.5元已存入");
}

TEST_F(CashBarRules, ALongFrameDoesNotKeepTheCloseButtonLocked) {
    Home().Show("ImmediatelyPanel", {1.0f, RedType::TIMELIMIT});
    // A single frame of 5 seconds: a lock that needs several frames to run out would still hold at
    // the press that follows.
    engine->RunFrame(5);
    Find<ImmediatelyPanel>()->_Close->onClick();
    EXPECT_FALSE(Home().isPanelShowing("ImmediatelyPanel"));
}

TEST_F(CashBarRules, TheWithdrawPageTakesLongListsAndTellsWhyAPaymentFailed) {
    for (int type = 1; type <= 6; ++type) HongBaoMsg::tixianConfigs.push_back({.type = type, .amount = 0.5f});
    HongBaoMsg::tixianRecords.assign(30, {.amount = "0.3元"});
    CarvellaSave::Save(SaveName::VIDEOTRUE, 5);
    // With a user already saved the attempt gets as far as the network; the fixture's phone would
    // refuse a login.
    CarvellaSave::Save(SaveName::USERINFO, WechatUserInfo{.openid = "me", .accesstoken = "secret"}.ToJson());
    PassLevels(1);
    Home().Show("WithdrawDepositPanel");
    Step();
    const Ref<WithdrawDepositPanel> page = Find<WithdrawDepositPanel>();
    page->UpdateTixianHistory();
    // All 30 records carry the same amount, so its text in the last row shows that the list was
    // filled to its end.
    EXPECT_EQ(page->_TiXianHistoryItem.back()->textMoney->Text(), "0.3元");

    page->_ButImmediately->onClick();
    StepSeconds(1.2f);
    EXPECT_EQ(ToastText(), "请检查网络");
    // A failed payment must neither mark the withdrawal as done nor use up the saved count of 5.
    EXPECT_EQ(GameData::GetInt("TIXIANCHENGGONG1"), 0);
    EXPECT_EQ(CarvellaSave::GetInt(SaveName::VIDEOTRUE), 5);
}

TEST_F(CashBarRules, AnAlipayBuildAsksForThatLoginAndNamesItWhenRefused) {
    Grellow::HongbaoSender::PayPlatform = 1;
    HongBaoMsg::tixianConfigs = {{.type = 1, .amount = 0.3f}};
    CarvellaSave::Save(SaveName::VIDEOTRUE, 5);
    PassLevels(1);
    Home().Show("WithdrawDepositPanel");
    Step();
    Find<WithdrawDepositPanel>()->UpdateTixianHistory();
    Find<WithdrawDepositPanel>()->_ButImmediately->onClick();
    Step(3);
    // The record reaches back to the start of the fixture, so the count picks out this one call
    // among the others.
    EXPECT_EQ(std::ranges::count(phone.TakeCalls(), PhoneCall{"login", {8}}), 1);
    EXPECT_EQ(ToastText(), "支付宝登录后才可以提现哦");
    // A refused login must leave no user behind.
    EXPECT_EQ(CarvellaSave::GetString(SaveName::USERINFO), "");
}

TEST_F(CashBarRules, TheLockScreensEnvelopeIsTakenWhenTheFocusReturnsButNotAtTheLimit) {
    // Takes the bridge over from the fixture's phone. When it goes at the end of the test, the
    // bridge is left unconnected, not handed back.
    const StandInPhone unlocked{{.answers = {{"getRedPacket", 0.5f}}}};
    engine->NotifyFocus(false);
    // Losing the focus credits nothing; only its return does.
    EXPECT_EQ(CarvellaSave::GetMoney(), 0);
    engine->NotifyFocus(true);
    EXPECT_EQ(Find<ImmediatelyPanel>()->_Double->Text(), "0.5元已存入");

    CarvellaSave::SetMoney(98);
    engine->NotifyFocus(true);
    // Still the amount from the first return: at 98 the second one takes nothing.
    EXPECT_EQ(CarvellaSave::GetFloat(SaveName::LOCKPHONEMONEY), 0.5f);
}

TEST_F(CashBarRules, TheWheelsFirstOpeningLeavesThePopupOverItAndTheGamePaused) {
    // A precondition: on a wheel whose guide was already done, the rest would not test a first
    // opening.
    ASSERT_FALSE(HongbaoDataSave::inst().isGuideDone(GuidePos::Choujiang));
    Home().Show("ChoujiangPanel");
    // Opened before the wheel has had a frame to run, so whatever its first opening does happens
    // with this popup already there.
    Home().Show("ImmediatelyPanel", {0.5f, RedType::UNLOCKPHONE});
    StepSeconds(0.5f);
    EXPECT_TRUE(Home().isPanelShowing("ImmediatelyPanel"));
    EXPECT_TRUE(Home().isPanelShowing("ChoujiangPanel"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(CashBarRules, TheWheelsCounterShowsAMilestonesEnvelopeAsSoonAsItIsOpened) {
    OpenFirstMilestone();
    StepSeconds(1);
    // Without this, the comparison below could pass on a counter that never moved from zero.
    ASSERT_GT(CarvellaSave::GetMoney(), 0);
    EXPECT_EQ(ChoujiangPanel::Inst->topAmount->txtAmount->Text(),
              Format("{0:0.00}元", CarvellaSave::GetMoney()));
    EXPECT_TRUE(HongbaoDataSave::inst().isChoujiangJiangliDone(0));
}

TEST_F(CashBarRules, TheEndlessMarqueeSendsALineToTheBackOnceItHasPassed) {
    Home().Show("WithdrawDepositPanel");
    StepSeconds(0.5f);
    const Ref<ZhongjiangRace> marquee = Find<ZhongjiangRace>();
    const Ref<Label> first = marquee->txtList.front();
    const std::string text = first->Text();
    // The line has to travel its x plus its width at 100 units a second. With x 300 and width 200
    // that takes 5 seconds, and the two checks fall at 4.8 and 5.2.
    StepSeconds((first->GetRect().AnchoredPosition().x + first->GetRect().Width()) / 100 - 0.2f);
    EXPECT_EQ(marquee->txtList.front(), first);
    StepSeconds(0.4f);
    EXPECT_EQ(marquee->txtList.back(), first);
    EXPECT_NE(first->Text(), text);
}

TEST_F(CashBarRules, TheTipBlinksFromTheThirdLevelUntilItIsAcknowledged) {
    const Ref<HongbaoTixianTip> tip = Home().tipTixian;
    // Steps first and then reads, so the times add up. After the levels are passed, the checks
    // fall at 2.9, 3.1, 10.9 and 11.2 seconds, which pins a cycle of 3 seconds shown and 8 hidden.
    const auto shownAfter = [&](float seconds) {
        StepSeconds(seconds);
        return tip->GetNode().IsActiveInHierarchy();
    };
    tip->SetTipTixian();
    EXPECT_FALSE(shownAfter(1));
    PassLevels(2);
    EXPECT_TRUE(shownAfter(2.9f));
    EXPECT_FALSE(shownAfter(0.2f));
    EXPECT_FALSE(shownAfter(7.8f));
    EXPECT_TRUE(shownAfter(0.3f));
    tip->SetTipTixian();
    // Left blinking, the tip would now be at 22.2 seconds, just inside its third showing, so being
    // hidden means that it has stopped.
    EXPECT_FALSE(shownAfter(11));
}

TEST_F(CashBarRules, TheMarqueePausesForEightSecondsAfterEachPass) {
    const Ref<ZhongjiangRace1> line = Home().zhongjiangRace->race;
    const std::string first = line->txtList[0]->Text();
    // A pass is the area's width plus 505 units at 100 a second. For a width of 495 it takes 10
    // seconds and the pause ends at 18, so the checks fall at 9.8, 17.8 and 18.2.
    StepSeconds((line->rectArea->Width() + 10 + 495) / 100 - 0.2f);
    EXPECT_TRUE(line->IsLive());
    StepSeconds(8);
    EXPECT_FALSE(line->IsLive());
    StepSeconds(0.4f);
    ASSERT_TRUE(line->IsLive());
    EXPECT_NE(line->txtList[0]->Text(), first);

    // The pause that the second line asked for must not restart this pass.
    const std::string second = line->txtList[0]->Text();
    StepSeconds(8);
    EXPECT_EQ(line->txtList[0]->Text(), second);
}

TEST_F(CashBarRules, CoinsComeHomeEvenWhenACreditInterruptsTheirFlight) {
    const Ref<CoinAnimation> effect = Find<CoinAnimation>();
    std::vector<Vec3> homes;
    for (const Ref<Node>& coin : effect->_Coin) homes.push_back(coin->LocalPosition());
    effect->Play();
    StepSeconds(0.5f);
    // Starts again while the coins are in flight. Were their positions of this moment taken as
    // home, they would end up in the wrong place.
    effect->Play();
    StepSeconds(3);
    for (std::size_t i = 0; i < homes.size(); ++i) {
        EXPECT_FALSE(effect->_Coin[i]->IsActive());
        EXPECT_EQ(effect->_Coin[i]->LocalPosition(), homes[i]);
    }
}

TEST_F(CashBarRules, AToastOfMoreThanSeventeenCharactersWraps) {
    const auto widthOf = [this](int characters) {
        std::string text;
        // One character but three bytes in UTF-8, so a limit that counted bytes would wrap far too
        // early.
        for (int i = 0; i < characters; ++i) text += "红";
        Toast(text);
        Step();
        return UiRect::Of(*FindNode("Cansas/Image")).Width();
    };
    EXPECT_EQ(widthOf(18), 500);
    // An unwrapped toast grows with its text: 17 characters make 530, which is wider than the
    // fixed 500 of a wrapped one.
    EXPECT_NEAR(widthOf(17), 17 * 30 + 20, 2);
    StepSeconds(1.6f);
    EXPECT_FALSE(FindNode("Cansas/Image"));
}

TEST_F(CashBarRules, ThePhonesOwnToastIsOnlyLoggedAsMissingWithoutAPhone) {
    // Drops what the scene has already asked of the phone, so that the comparison below sees the
    // toast alone.
    phone.TakeCalls();
    HintPanel::MakeToast("你好");
    Phone::Connect(nullptr);
    HintPanel::MakeToast("再见");
    EXPECT_EQ(phone.TakeCalls(), (std::vector<PhoneCall>{{"showToast", {std::string("你好")}}}));
    EXPECT_EQ(Logged("null android.widget.Toast"), 1);
}

using Rockets = EngineTest;

TEST_F(Rockets, RejoinTheLineAfterEachLaunchEvenWhileTheGameIsPaused) {
    // With the scale at 0, the launch can only finish if it runs on unscaled time.
    Time::SetScale(0);
    Node& rocket = Node::Create("Rocket");
    rocket.Add<Rocket>();
    const auto line = rocket.Add<RocketRecycle>().rockctLine;
    // The second round shows that a rocket which came back can be launched again.
    for (int launch = 0; launch < 2; ++launch) {
        rocket.SetActive(true);
        StepSeconds(0.7f);
        EXPECT_TRUE(line->empty());
        StepSeconds(0.2f);
        EXPECT_FALSE(rocket.IsActive());
        // Emptying the line stands for taking the rocket out for its next launch, and the next
        // round expects to find it empty.
        EXPECT_EQ(std::exchange(*line, {}), std::vector<Ref<Node>>{rocket});
    }
}

using BareScene = EngineTest;

TEST_F(BareScene, CreditsReachTheDiskWithoutTheScreensThatShowThem) {
    ServicesPort::Connect(CashServicesPort());
    CarvellaSave::SetMoney(97.5f);
    CarvellaSave::Add(SaveName::ENDLEVEL, 0.6f);
    HongBaoConfigData::SetAllMoney(98.2);
    // Reads the folder back, so that the checks see what was written and not what was still in
    // memory.
    Prefs::Load(dataFolder.Path());
    // 97.5 plus the 0.6 added for the level.
    EXPECT_EQ(Prefs::GetFloat("getmoney"), 98.1f);
    EXPECT_EQ(Prefs::GetFloat("ENDLEVEL"), 0.6f);
    EXPECT_EQ(Prefs::GetString("ALLMONEY"), "98.20");
}

using DividendDetails = EngineTest;

TEST_F(DividendDetails, AreBlankWithoutARecordAndSkipUnknownWinners) {
    CashBar::BuildDetailsPanel(Node::Create("Popups"));
    // The panel is built inactive, so an ordinary search would miss it.
    const Ref<DetailsPanel> page = Find<DetailsPanel>(Include::Inactive);
    const auto show = [&] {
        // Hides first so that each call is a new opening that fills the page again.
        page->Hide(false);
        page->Show({});
        std::vector<std::string> shown{page->NetWorkNum->Text()};
        for (const Ref<Node>& row : page->FenHongList) {
            if (row->IsActive()) shown.push_back(row->Find("Name")->Get<Label>()->Text());
        }
        return shown;
    };
    // One empty text for the total and no names, as no row is active.
    EXPECT_EQ(show(), std::vector<std::string>{""});

    Node::Create("Table").Add<CarvellaConfig>();
    Step();
    // Edits the shared table in place, so the page finds the new values when it is next shown.
    auto& today = const_cast<FenhongsData&>(*CarvellaConfig::GetFenhongs(2));
    today.fenhongTotal = 9;
    // The empty entry, 777 and x name nobody and are skipped. That leaves 1, 2 and 1 again, since
    // repeats are kept, while the last three entries do not appear on the page.
    today.mingdan = "1,,777,x,2,1,2,2,2";
    const std::string one = CarvellaConfig::GetNames(1)->name;
    EXPECT_EQ(show(), (std::vector<std::string>{"9", one, CarvellaConfig::GetNames(2)->name, one}));
}

}  // namespace
