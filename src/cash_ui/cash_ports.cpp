#include "cash_ui/cash_ports.h"

#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/coin_animation.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/sign_in_panel.h"
#include "cash_ui/bar/time_limit.h"
#include "cash_ui/bar/ui_manager.h"
#include "game/port.h"
#include "services/port.h"

namespace {

class ForServices : public ServicesPort {
    void ShowToast(std::string_view text) override { Toast(text); }
    bool IsCashOn() override { return UIManager::GtGetCash != 0; }

    void PlayCoinEffect() override {
        if (const Ref<CoinAnimation> coins = Find<CoinAnimation>()) coins->Play();
    }
    void PlayRewardSound() override {
        if (AudioManager::Inst) AudioManager::Inst->PlayAudio();
    }
    void HideCashBar() override {
        if (const Ref<UIManager> bar = UIManager::inst()) bar->SetButtonsShown(false);
    }
};

class ForGame : public GamePort {
    void ShowToast(std::string_view text) override { Toast(text); }

    void OpenLevelEnvelope(GROUP /*group*/) override {
        if (const Ref<ChoujiangPanel> wheel = Find<ChoujiangPanel>()) wheel->Hide(false);
    }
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
