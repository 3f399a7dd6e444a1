/*
 * Fills the profile page on each Show and wires its buttons to the withdraw screen, the terms and
 * the way back to the messages. Show also requests the withdrawal options; the reply sets a flag,
 * and a routine polling that flag then calls hongBaoCallBack.
 */
#include "cash_ui/kit/me_info_panel.h"

#include "cash_ui/kit/get_money_panel.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/news_panel.h"
#include "cash_ui/kit/player.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_call_back.h"
#include "services/reward/hongbao_msg.h"
#include "services/sdk/core_manager.h"

namespace QMTOOL {
namespace {

void OpenWithdrawal() {
    Log::Info("提现界面");
    UIManager::Inst->Show<GetMoneyPanel>();
    HongBaoQunTJ::self_dov_enter_click_home("我的_提现");
}

void OpenPrivacyPolicy() {
    Log::Info("隐私政策");
    Qm::CoreManager::Instance().OpenPrivacyPolicy();
}

void OpenUserAgreement() {
    Log::Info("用户协议");
    Qm::CoreManager::Instance().OpenUserAgreementByWeb();
}

void BackToMessages() {
    UIManager::Inst->Show<NewsPanel>();
    UIManager::Inst->Hide<MeInfoPanel>();
    // Choosing a tab is more than showing its panel: MainPanel hears this signal and recolours the
    // captions, which would otherwise still mark the tab being left.
    MainPanel::EventButItem(GROUP::NEW);
}

}  // namespace

void MeInfoPanel::OnStart() {
    butMeMoney->onClick.Set({this, &OpenWithdrawal});
    butMePrivacy->onClick.Set({this, &OpenPrivacyPolicy});
    butMeUser->onClick.Set({this, &OpenUserAgreement});
    butMeClose->onClick.Set({this, &BackToMessages});
}

void MeInfoPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    // When the switch is on, the picture, name and id keep what they already show; the balance and
    // version are refreshed either way.
    if (!UIManager::IsWeChat()) {
        meIcon->overrideSprite = HongBaoConfigData::WeChatHead;
        meName->SetText(PlayerName());
        meID->SetText(PlayerIdText());
    }
    meAllMonoey->SetText(Format("￥{0}元>", HongBaoConfigData::AllMoney()));
    meVersion->SetText(Application::Version());

    // Reset before the request goes out, so a success left from an earlier Show cannot release the
    // new waiter, and a reply that comes during the call is not overwritten.
    callBack = false;
    _waiter.Stop();
    _waiter = StartRoutine(AwaitOptions());
    // The reply only stores its result. A failure leaves callBack false, so AwaitOptions goes on
    // only after a success.
    HongBaoMsg::SendTixianConfigRequest({this, [this](bool success) { callBack = success; }});
}

Routine MeInfoPanel::AwaitOptions() {
    while (!callBack) co_await NextFrame();
    HongBaoCallBack::hongBaoCallBack();
}

}  // namespace QMTOOL
