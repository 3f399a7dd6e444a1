/*
 * Decides at the start of the scene whether the cash pages open, and clears the home bar away when
 * a level begins. OnStart goes through its conditions to either the login page or the main panel,
 * and a login leads on to that same panel. Opening the panel also starts the fetch of the
 * withdrawal options, whose routines share the callBack flag. StartGame may put a knife offer in
 * front of the level.
 */
#include "cash_ui/kit/game_ctrl.h"

#include "cash_ui/kit/event_action.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/skin_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "cash_ui/kit/wechat_login_panel.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/hud/ui_progress_handler.h"
#include "game/knives/knife_unlock.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_call_back.h"
#include "services/reward/hongbao_msg.h"

namespace QMTOOL {
namespace {

constexpr float RetrySeconds = 4;
constexpr int LevelsBetweenOffers = 3;
/// The knife offer gives up after this many refusals in a row.
constexpr int MostRefusals = 3;
constexpr char LastOfferKey[] = "SKINPANELLEVEL";

}  // namespace

void GameCtrl::OnStart() {
    const bool isOpen = HongBaoConfigData::GetIsOpenHongbao();
    Log::Info("红包是否开启:{0}", isOpen);
    if (!isOpen) {
        YuansHTPanel::SetHT(true);
        return;
    }
    if (!UIManager::Getcash()) return;
    if (HongBaoConfigData::UserInfo().empty()) {
        // The main panel is not opened here but from the login page's callback.
        UIManager::Inst->Show<WechatLoginPanel>({this, &GameCtrl::OnLoggedIn});
    } else {
        OpenMainPanel();
    }
    EventAction::systemUpdateData();
}

void GameCtrl::OnLoggedIn() {
    OpenMainPanel();
    HongBaoQunTJ::setWeChatLogin("dov_wx_start");
}

void GameCtrl::OpenMainPanel() {
    Log::Info("进入游戏");
    StartRoutine(GetTiXianData());
    UIManager::Inst->Show<MainPanel>();
    MainPanel::SetHomeBarShown(true);
}

Routine GameCtrl::GetTiXianData() {
    while (!callBack) {
        Log::Info("获取提现配置_{0}", HongBaoMsg::tixianConfigs.size());
        StartRoutine(CallBack());
        HongBaoMsg::SendTixianConfigRequest({this, [this](bool success) { callBack = success; }});
        // The answer is looked at only after the pause, so a failed or lost request is repeated
        // every four seconds until one succeeds.
        co_await Seconds(RetrySeconds);
    }
}

// Polls each frame, so the follow-up need not wait for the retry pause to end.
Routine GameCtrl::CallBack() {
    while (!callBack) co_await NextFrame();
    HongBaoCallBack::hongBaoCallBack();
}

void GameCtrl::StartGame() {
    YuansHTPanel::SetHT(false);
    MainPanel::SetHomeBarShown(false);
    const int level = UIProgressHandler::SkinData.NewLevel;
    IsOpenSkinPanel(level);
    Log::Info("开始第{0}关", level);
    // The level counts from zero in this code and from one in the report.
    HongBaoQunTJ::level_enter(level + 1);
}

void GameCtrl::IsOpenSkinPanel(int level) {
    const int lastOffer = Prefs::GetInt(LastOfferKey);
    const int refusals = Prefs::GetInt(SkinPanel::RefusalsKey);
    // Without a KnifeUnlock the count is 0, which rules out the offer below.
    const std::size_t locked = knifeUnlock ? knifeUnlock->GetLockedKnives().size() : 0;
    const bool isOrdinary = !UIProgressHandler::BonusState;
    Log::Info("当前记录关卡:{0}--关闭关卡几次{1}--还有几个皮肤没解锁{2}--是否奖励关卡{3}", lastOffer,
              refusals, locked, isOrdinary);
    // Levels 2, 5 and 8 qualify, being the third, sixth and ninth when counted from one. Comparing
    // with the last offer keeps a replay of that level from offering again.
    const bool isDue = (level + 1) % LevelsBetweenOffers == 0 && level != lastOffer && isOrdinary;
    if (!isDue || refusals >= MostRefusals || locked == 0) return;
    if (!Zt::ADManager::Instance().IsAdReady(SkinPanel::Placement)) return;
    Log::Info("3主动弹出皮肤{0}", level);
    UIManager::Inst->Show<SkinPanel>();
    // Stored only once the panel is shown, so a level passed over because no ad was ready can
    // still offer later.
    Prefs::SetInt(LastOfferKey, level);
    Prefs::Save();
}

}  // namespace QMTOOL
