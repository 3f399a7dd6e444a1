
#include "cash_ui/kit/chat_base.h"
#include "cash_ui/kit/chat_panel.h"
#include "cash_ui/kit/get_hongbao_panel.h"
#include "cash_ui/kit/get_money_panel.h"
#include "cash_ui/kit/hongbao_animtor.h"
#include "cash_ui/kit/me_info_panel.h"
#include "cash_ui/kit/system_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "content/kit/kit.h"
#include "content/screens/screen_parts.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "services/chat/hongbao_config_data.h"
#include "services/reward/hongbao_msg.h"
#include "standins/phone/stand_in_phone.h"
#include "support/engine_test.h"

using namespace QMTOOL;
using Data = HongBaoConfigData;

namespace {

/// The kit's own template, with feeds and tables that only the test fills.
class KitPanels : public EngineTest {
protected:
    // The phone is a member, so it is built before this body runs and its answers are ready when
    // the kit starts. The templates are registered before the start as well.
    KitPanels() {
        RegisterKitTemplates();
        QmTool::StartQmTool();
        Step();
    }

    static PhoneOptions CashOff() {
        PhoneOptions options;
        options.answers["GetCash"] = std::string("0");
        return options;
    }

    static WCNameConfig Line(int id, Chat kind, std::string title = "你好") {
        WCNameConfig line;
        line.id = id;
        line.name = "成员" + std::to_string(id);
        line.title = std::move(title);
        line.chatType = kind;
        return line;
    }

    static QMTOOL::UIManager& Kit() { return *QMTOOL::UIManager::Inst; }

    StandInPhone phone{CashOff()};
};

TEST_F(KitPanels, ShowingAPageAgainDoesNotDoubleItsRows) {
    Data::GetCityList = {Line(1, Chat::CHAT), Line(2, Chat::CHATHONGBAO)};
    HongBaoMsg::tixianRecords = {{.amount = "0.3元"}};
    // The second round shows both pages over rows that already exist. They must be replaced, not
    // added to.
    for (int i = 0; i < 2; ++i) {
        Kit().Show<ChatPanel>({}, {.group = GROUP::CITY});
        Kit().Show<SystemPanel>();
    }
    ChatPanel::updateChatCityPanel();
    // Two rows come from the feed and one from the update just above. Doubled rows would give
    // five.
    EXPECT_EQ(FindAll<ChatBase>().size(), 3u);
    EXPECT_EQ(FindAll<TiXianItem>().size(), 1u);
}

TEST_F(KitPanels, TheSystemPagesLastRecordCanBeScrolledClearOfTheNativeAdvert) {
    HongBaoMsg::tixianRecords.assign(12, {.amount = "0.3元"});
    Kit().Show<SystemPanel>();
    Step();
    ScrollView& list = *FindNode("Notices")->Get<ScrollView>();
    list.SetNormalizedPosition(0);
    Step();
    const Node& rows = list.content->GetNode();
    const Node& last = rows.Child(rows.ChildCount() - 1);
    // Makes sure the last child is a record, so that the measurement below is not taken from some
    // other element at the end of the list.
    ASSERT_TRUE(last.Get<TiXianItem>());
    // The clearance is in canvas units while ScreenRect is in pixels, so it is scaled before the
    // comparison. Half a pixel is allowed for rounding.
    const float pixelsAUnit = Canvas::RootOf(last)->ScaleFactor();
    EXPECT_GE(last.Get<UiRect>()->ScreenRect().min.y, AdvertSlot::Clearance * pixelsAUnit - 0.5f);
}

TEST_F(KitPanels, TheGroupsRollTheirRows) {
    Data::GetCityList.assign(48, Line(1, Chat::CHAT));
    Kit().Show<ChatPanel>({}, {.group = GROUP::CITY});
    for (int i = 0; i < 2; ++i) {
        ChatPanel::updateChatCityPanel();
        // The feed holds 48 lines. The first update brings the rows to 49 and the second must
        // leave them at 49, so an old row gives way to the new one.
        EXPECT_EQ(FindAll<ChatBase>().size(), 49u);
    }

    Data::GetWorldList.assign(10, Line(1, Chat::CHATHONGBAO));
    Kit().Show<ChatPanel>({}, {.group = GROUP::WORLD});
    ChatPanel::updateChatWorldPanel();
    EXPECT_EQ(FindAll<ChatBase>().size(), 10u);
    Data::GetWorldList.push_back(Line(2, Chat::CHAT));
    ChatPanel::updateChatWorldPanel();
    EXPECT_EQ(FindAll<ChatBase>().size(), 9u);
}

TEST_F(KitPanels, ALongLineWrapsAndItsRowGrows) {
    Data::GetCityList = {Line(1, Chat::CHAT),
                         Line(2, Chat::CHAT, "这一句话很长很长，长到一行无论如何也放不下")};
    Kit().Show<ChatPanel>({}, {.group = GROUP::CITY});
    Step(2);
    const auto rows = FindAll<ChatBase>();
    const UiRect& brief = rows[0]->title->GetRect();
    const UiRect& lengthy = rows[1]->title->GetRect();
    EXPECT_LT(brief.Width(), 100);
    // A long text stops at a width of 310 and continues on further lines, while the brief one
    // keeps to its own width.
    EXPECT_EQ(lengthy.Width(), 310);
    // More than one and a half times the height of a single line means that the text has at least
    // begun a second line.
    EXPECT_GT(lengthy.Height(), 1.5f * brief.Height());
    // The row is its text's height plus a fixed 96, so it has to follow the text when that wraps.
    EXPECT_FLOAT_EQ(UiRect::Of(rows[1]->GetNode()).Height(), lengthy.Height() + 96);
}

TEST_F(KitPanels, AnOpenedEnvelopeShowsNoMoreRowsThanThereAreNames) {
    // The table of names has two entries, which caps the rows however many the panel would
    // otherwise show.
    Data::wcNameConfig = {{1, Line(1, Chat::CHAT)}, {2, Line(2, Chat::CHAT)}};
    Kit().Show<GetHongBaoPanel>({}, {.group = GROUP::CITY});
    EXPECT_EQ(FindAll<FriendItem>().size(), 2u);
}

TEST_F(KitPanels, TheNineKeyFliesEnvelopesThatReturnToTheirPlaces) {
    // Copies the positions by value, so a snapshot taken at rest can be compared with later ones.
    const auto places = [] {
        std::vector<Vec3> all;
        for (const Ref<Node>& envelope : Kit().hongBaoAnimator->hongBao) all.push_back(envelope->Position());
        return all;
    };
    const std::vector<Vec3> atRest = places();
    // The second flight begins while the first is under way.
    for (int flight = 0; flight < 2; ++flight) {
        // The second press comes 20 frames into the first flight, when the envelopes are away from
        // their places. If a flight took its starting positions as home, they would end up
        // displaced and the comparison with atRest would fail.
        Hit(Key::Digit9);
        Step(20);
        EXPECT_NE(places(), atRest);
    }
    Step(60);
    EXPECT_EQ(places(), atRest);
    for (const Ref<Node>& envelope : Kit().hongBaoAnimator->hongBao) EXPECT_FALSE(envelope->IsActive());
}

TEST_F(KitPanels, AMissingIdentityShowsAnEmptyName) {
    Kit().Show<MeInfoPanel>();
    EXPECT_EQ(Find<MeInfoPanel>()->meName->Text(), "");
}

TEST_F(KitPanels, EveryFillOfTheWithdrawScreenStartsAtItsFirstRow) {
    // Forty entries fill the screen with many more rows than the next fill needs, so that
    // leftovers would be noticed.
    HongBaoMsg::tixianConfigs.assign(40, {.amount = 5});
    Kit().Show<GetMoneyPanel>();
    // FindAll skips inactive nodes unless asked. Equal counts mean that no hidden row, such as a
    // template, lies among the items.
    EXPECT_EQ(FindAll<MoneyItem>().size(), FindAll<MoneyItem>(Include::Inactive).size());

    HongBaoMsg::tixianConfigs = {{.amount = 0.3f}};
    HongBaoMsg::tixianRecords = {{.amount = "0.3元"}, {.amount = "0.5元"}, {.amount = "0.3元"}};
    Kit().Show<GetMoneyPanel>();
    std::vector<std::string> rows;
    for (const Ref<MoneyItem>& row : FindAll<MoneyItem>()) {
        // Joins a row's title, condition and selection into one text, with a star for the toggle
        // that is on. One comparison then covers content, order and selection.
        rows.push_back(row->moneyTitle->Text() + " " + row->condition->Text() +
                       (row->toggle->IsOn() ? " *" : ""));
    }
    // 已提现 means already withdrawn and 剩余1次 means one time left. The 0.3 row is marked as withdrawn
    // because the records contain that amount, and the star falls on the first row that can still
    // be withdrawn.
    EXPECT_EQ(rows, (std::vector<std::string>{"0.3 已提现", "100 已提现", "120 剩余1次 *", "150 剩余1次"}));
}

}  // namespace
