/*
 * Shared steps of the earning popups: an advert may come first, then PayOut credits the amount and
 * opens the popup that reports it, while the remaining helpers read stored dates and format
 * amounts. The balance lives in CarvellaSave, so these functions keep no state.
 */
#include "cash_ui/bar/earning.h"

#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/core/format.h"
#include "engine/platform/clock.h"
#include "engine/ui/control.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/event_manager.h"

bool IsCashSpent() {
    // A balance exactly at the limit already counts as spent.
    return CarvellaSave::GetMoney() >= CashLimit;
}

void WatchAdvert(const std::string& placement, Owner owner, std::function<void()> reward) {
    // The reward is moved into the closure because the advert ends after this call has returned.
    // If it was not watched, nothing is called.
    const auto finish = [reward = std::move(reward)](bool watched) {
        if (watched) reward();
    };
    Zt::ADManager::Instance().OpenAd(placement, {owner, finish});
}

void PayOut(SaveName key, float yuan, RedType kind) {
    // Credit first: the popup displays the balance, and the limit check below must include this
    // payment.
    CarvellaSave::Add(key, yuan);
    UIManager::inst()->Show("ImmediatelyPanel", {yuan, kind});
    // At the limit the credited popup is refused, so it cannot hand the wheel back its turn: that ends here.
    if (kind == RedType::CHOUJIANG && IsCashSpent()) ChoujiangPanel::Resume();
}

void AnnounceEarnings() {
    Zt::EventManager::eventManager.DispatchEvent("GET_HONGBAO");
}

std::optional<DateTime> StoredDate(SaveName key) {
    return DateTime::Parse(CarvellaSave::GetString(key));
}

DateTime Tomorrow() {
    // At any hour of the 5th this gives the midnight that begins the 6th.
    return Clock::Today().AddDays(1);
}

std::string YuanText(float yuan) {
    return ToText(yuan) + "元";
}

void ShowAvailable(Control& button, bool available) {
    constexpr Color grey{0.6f, 0.6f, 0.6f, 1};
    button.normalColor = available ? Colors::White : grey;
}
