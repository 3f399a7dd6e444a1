/*
 * Shows an opened envelope, credits its amount to the balance and fills a table of takers around
 * the player's own row. Show does all of this in one pass, so each call pays again. The other
 * takers are drawn at random from the configured members, and their sums are random multiples of
 * the player's amount rather than shares of a common total. Hide completes the guide step and then
 * picks the way back by the envelope's group.
 */
#include "cash_ui/kit/get_hongbao_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "cash_ui/guide/guide_steps.h"
#include "cash_ui/guide/guide_ui.h"
#include "cash_ui/kit/hongbao_animtor.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/player.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"

namespace QMTOOL {
namespace {

// How many times the player's amount the other rows get.
constexpr std::array randomMin{1.2f, 3.0f, 1.0f};
// Paired with randomMin by position, where index 0 belongs to row 1 because the player's row has
// no factor. If the player gets 0.5, row 2 shows between 1.5 and 3.5.
constexpr std::array randomMax{1.6f, 7.0f, 4.0f};

constexpr int FewestOthers = 2;
constexpr float SmallGreeting = 18;
constexpr float LargeGreeting = 40;

/// As many as the table allows. Its last member takes part only when the others are too few.
std::vector<int> DrawDistinctIds(int wanted) {
    const int members = HongBaoConfigData::WcNameConfigCount();
    // Ids start at 1. With 10 members and 3 wanted the pool is 1 to 9; with just 3 members it is 1
    // to 3, the last one included.
    std::vector<int> pool(members > wanted ? members - 1 : members);
    std::iota(pool.begin(), pool.end(), 1);
    const int count = static_cast<int>(pool.size());
    // With too few members the result is shorter than asked for, and FillRows hides the rows left
    // over.
    wanted = std::min(wanted, count);
    // A partial Fisher-Yates shuffle: each step fills one slot from those not yet fixed, so no id
    // comes up twice and the work stops after the wanted slots.
    for (int i = 0; i < wanted; ++i) std::swap(pool[i], pool[Random().Range(i, count)]);
    pool.resize(wanted);
    return pool;
}

// LEVEL only leaves its numbers in the shared fields, while the two chat groups also call their
// analysis function at once. NEWPERSON reports nothing here.
void ReportPaid(GROUP group, double amount) {
    if (group == GROUP::LEVEL) {
        HongBaoQunTJ::is_reward = 1;
        HongBaoQunTJ::is_price = amount;
    } else if (group == GROUP::WORLD) {
        HongBaoQunTJ::worldis_reward = 1;
        HongBaoQunTJ::worldis_price = amount;
        HongBaoQunTJ::self_world_analysis();
    } else if (group == GROUP::CITY) {
        HongBaoQunTJ::cityis_reward = 1;
        HongBaoQunTJ::cityis_price = amount;
        HongBaoQunTJ::self_city_analysis();
    }
}

}  // namespace

void FriendItem::SetData(int row, double amount, int id) {
    Log::Info("名字队列：{0}", HongBaoConfigData::WcNameConfigCount());
    if (row > 0) {
        const WCNameConfig member = HongBaoConfigData::GetWCNameConfig(id);
        // Rounds the factor to two decimals: 1.2345 becomes 123.45, then 123, then 1.23.
        const double times =
            std::round(Random().Range(randomMin.at(row - 1), randomMax.at(row - 1)) * 100) / 100.0;
        frienIcon->overrideSprite = member.icon();
        frienName->SetText(member.name);
        frienMoney->SetText(Format("{0:0.##}元", times * amount));
    } else if (!UIManager::IsWeChat()) {
        // Row 0 is filled in only when IsWeChat is false. Otherwise it keeps the picture and texts
        // it has, apart from the time below.
        frienIcon->overrideSprite = HongBaoConfigData::WeChatHead;
        frienName->SetText(PlayerName());
        frienMoney->SetText(Format("{0}元", amount));
    }
    Log::Info("--------------");
    const DateTime now = Clock::Now();
    // Only the minutes are padded, so five past nine reads 9:05.
    frienTime->SetText(Format("{0}:{1:00}", now.Hour(), now.Minute()));
}

void GetHongBaoPanel::OnStart() {
    butGetMoney->onClick.Set({this, [] { Log::Info("前往提现"); }});
    butClose->onClick.Set({this, &GetHongBaoPanel::Hide});
    butHide->onClick.Set({this, &GetHongBaoPanel::OnHidePressed});
}

void GetHongBaoPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    group = data.group;
    Log::Info("group:{0}", NameOf(group));
    MainPanel::EventButDown(false);
    ShowSender(data.sender);

    const double amount = HongBaoConfigData::GetNewPerson() ? HongBaoConfigData::WechatLoginMoneyText
                                                            : HongBaoConfigData::GetMoneyRange();
    money->SetText(Format("{0}元", amount));
    ReportPaid(group, amount);
    allMoney->SetText(Format("当前余额{0}元", HongBaoConfigData::AllMoney()));
    HongBaoConfigData::SetAllMoney(HongBaoConfigData::AllMoney() + amount);

    const int rows = static_cast<int>(friendItem.size());
    // Outside the chat groups nobody else takes part, and the player's row stands alone.
    FillRows(IsChatGroup(group) ? Random().Range(FewestOthers, rows) : 0, amount);
    // Cleared only after the amount has been chosen, so the login amount goes to this envelope and
    // later ones use GetMoneyRange.
    if (HongBaoConfigData::GetNewPerson()) HongBaoConfigData::SetNewPerson(false);
    StartRoutine(Guide());
}

void GetHongBaoPanel::ShowSender(const WCNameConfig& sender) {
    const bool hasSender = IsChatGroup(group);
    getMame->GetNode().SetActive(hasSender);
    getMame->SetText(sender.name + "的红包");
    icon->overrideSprite = hasSender ? sender.icon() : Sprite();
    gongXiText->SetFontSize(hasSender ? SmallGreeting : LargeGreeting);
}

void GetHongBaoPanel::FillRows(int others, double amount) {
    // One more id than there are others, because the player's row takes a place in the list too.
    // Its id is drawn but not used.
    const std::vector<int> ids = DrawDistinctIds(others + 1);
    Log::Info("随机人数：{0}con列表：{1}", others, ids.size());
    for (int row = 0; row < std::ssize(friendItem); ++row) {
        const bool isUsed = row < std::ssize(ids);
        // Set for each row on every showing, since the panel is reused and the number of takers
        // changes.
        friendItem[row]->GetNode().SetActive(isUsed);
        if (isUsed) friendItem[row]->SetData(row, amount, ids[row]);
    }
}

Routine GetHongBaoPanel::Guide() {
    co_await Seconds(GuideDelay);
    HongBaoQunTJ::setGuide("fst_play3_show");
    if (IsDone(GUIDETYPE::GETHONGBAO)) co_return;
    GuideUI::inst->ShowGuide(*GuideUI::inst->getHongBao, butHide->GetRect(),
                             {this, &GetHongBaoPanel::OnGuideClosed});
}

void GetHongBaoPanel::OnGuideClosed() {
    HongBaoQunTJ::setGuide("fst_play3_click");
    Log::Info("加载成功");
    Hide();
}

void GetHongBaoPanel::OnHidePressed() {
    // While the guide is up, its closing action has already hidden the panel. A second Hide would
    // repeat the navigation and the animation.
    if (!GuideUI::inst->getHongBao->CloseIfOpen()) Hide();
}

void GetHongBaoPanel::Hide() {
    UIBase::Hide();
    // Done here and not in the guide's callback, so closing by either button completes the step,
    // even before the guide appears.
    MarkDone(GUIDETYPE::GETHONGBAO);
    const bool isFirstRun = HongBaoConfigData::getIsBackHome();
    // Show sends false for each group. The matching true is sent only for groups other than LEVEL,
    // and only while getIsBackHome holds.
    if (group != GROUP::LEVEL && isFirstRun) MainPanel::EventButDown(true);
    Log::Info("group{0}", NameOf(group));
    if (group == GROUP::LEVEL) YuansHTPanel::SetYuans(true);
    if (group == GROUP::LEVEL || group == GROUP::NEWPERSON) MainPanel::EventButTiXian(true);
    if (isFirstRun) MainPanel::SetFinger();
    UIManager::Inst->hongBaoAnimator->OpenAnimator();
}

}  // namespace QMTOOL
