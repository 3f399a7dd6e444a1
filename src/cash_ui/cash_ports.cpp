#include "cash_ui/cash_ports.h"

#include "cash_ui/bar/audio_manager.h"
#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/coin_animation.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/sign_in_panel.h"
#include "cash_ui/bar/time_limit.h"
#include "cash_ui/bar/ui_manager.h"
#include "cash_ui/guide/guide_manager.h"
#include "cash_ui/guide/guide_ui.h"
#include "cash_ui/kit/chat_panel.h"
#include "cash_ui/kit/event_action.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/show_hongbao_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/scene/find.h"
#include "game/port.h"
#include "services/port.h"

namespace {

class ForServices : public ServicesPort {
    void ShowToast(std::string_view text) override { Toast(text); }

    void PlayCoinEffect() override {
        if (const Ref<CoinAnimation> coins = Find<CoinAnimation>()) coins->Play();
    }
    void PlayRewardSound() override {
        if (AudioManager::Inst) AudioManager::Inst->PlayAudio();
    }
    void HideCashBar() override {
        if (const Ref<UIManager> bar = UIManager::inst()) bar->SetButtonsShown(false);
    }

    void HideKit() override {
        if (QMTOOL::UIManager::Inst) QMTOOL::UIManager::Inst->AllHide();
    }
    void WorldFeedPosted() override {
        QMTOOL::EventAction::worldUpdateData();
        QMTOOL::ChatPanel::updateChatWorldPanel();
    }
    void CityFeedPosted() override {
        QMTOOL::EventAction::cityUpdateData();
        QMTOOL::ChatPanel::updateChatCityPanel();
    }
    void SystemMessagesChanged() override { QMTOOL::EventAction::systemUpdateData(); }

    bool IsCashOn() override { return UIManager::GtGetCash != 0; }
    bool IsAdDebug() override { return QMTOOL::UIManager::IsAdDebug(); }
    bool IsTiXianDebug() override { return QMTOOL::UIManager::IsTiXianDebug(); }
};

class ForGame : public GamePort {
    void ShowToast(std::string_view text) override { Toast(text); }
    void SetHomeBarShown(bool shown) override { QMTOOL::MainPanel::SetHomeBarShown(shown); }
    void OpenLevelEnvelope(GROUP group) override {
        if (const Ref<ChoujiangPanel> wheel = Find<ChoujiangPanel>()) wheel->Hide(false);
        if (const Ref<QMTOOL::GuidePanel> guide = Find<QMTOOL::GuidePanel>()) guide->HideGuide();
        if (QMTOOL::UIManager::Inst)
            QMTOOL::UIManager::Inst->Show<QMTOOL::ShowHongBaoPanel>({}, {.group = group});
    }

    bool IsCashOn() override { return QMTOOL::UIManager::Getcash(); }
    bool IsGuideShown() override { return Guider::GuideManager::inst().isShowing(); }
    bool IsCashPopupShown() override {
        return Find<ChoujiangPanel>() || Find<SignInPanel>() || Find<TimeLimitPanel>();
    }
};

}  // namespace

ServicesPort& CashServicesPort() {
    static ForServices port;
    return port;
}

GamePort& CashGamePort() {
    static ForGame port;
    return port;
}
