/*
 * Runs the login page: opening it holds the feeds and keeps the caller's action, and a press leads
 * to WechatLogin(), either directly or as the reply of HongBaoAPI.
 */
#include "cash_ui/kit/wechat_login_panel.h"

#include "cash_ui/kit/player.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_api.h"

namespace QMTOOL {
namespace {

void HoldFeeds(bool held) {
    HongBaoConfigData::isUpdateCityData = HongBaoConfigData::isUpdateWordData = held;
}

}  // namespace

void WechatLoginPanel::Show(Listener<> action, const PanelData& data) {
    // The base gets a copy, because the action is still needed for weChatAction below.
    UIBase::Show(action, data);
    HoldFeeds(true);
    weChatAction = std::move(action);
    moneyText->SetText(Format("{0}元", HongBaoConfigData::WechatLoginMoneyText));
    wechatLogin->onClick.Set({this, &WechatLoginPanel::OnLoginPressed});
    HongBaoQunTJ::setWeChatLogin("dov_wx_enter");
}

void WechatLoginPanel::OnLoginPressed() {
    Log::Info("点击登录按钮");
    HongBaoQunTJ::setWeChatLogin("dov_wx_login");
    // There is no login to make in this mode, so the press counts as a success.
    if (UIManager::IsWeChat()) {
        WechatLogin(true);
    } else {
        HongBaoAPI::Instance()->Login({this, &WechatLoginPanel::WechatLogin});
    }
}

// After a failure the page stays open with the action kept, so the player can press again. After a
// success the page is hidden before the action runs, so a panel opened by the action is not
// affected by this Hide().
void WechatLoginPanel::WechatLogin(bool success) {
    if (!success) {
        HongBaoQunTJ::setWeChatLogin("dov_wx_login_fail");
        return;
    }
    HoldFeeds(false);
    HongBaoQunTJ::setWeChatLogin("dov_wx_login_success");
    LogInToCashAccount();
    Hide();
    weChatAction();
}

}  // namespace QMTOOL
