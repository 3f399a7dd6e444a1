/*
 * Turns level progress into coins and keeps the balance both in memory and in the save. While
 * coins are on, SetProgress sets what the level has earned, OnLevelComplete pays it into the
 * balance, and DecreaseBalance spends from it. Each change is stored first and then passed to the
 * display, which OnCreate must have found before OnStart uses it.
 */
#include "game/knives/currency_handler.h"

#include "engine/core/math.h"
#include "engine/scene/find.h"
#include "game/knives/ui_currency_handler.h"
#include "services/analytics/resource_event.h"

namespace {

constexpr const char* CurrencyKey = "CURRENCY";

// Part of a coin counts as a whole one: at 100 coins a level, progress 0.333 gives 33.3 and so 34.
int RoundUp(float coins) {
    return RoundToInt(std::ceil(coins));
}

}  // namespace

void CurrencyHandler::OnCreate() {
    TryGetService(_saveSystem);
    _ui = Find<UICurrencyHandler>();
}

void CurrencyHandler::OnStart() {
    _collectedCurrencyInLevel = 0;
    LoadBalance();
    _ui->SetBalance(_totalCurrency);
}

void CurrencyHandler::LoadBalance() {
    if (_saveSystem) _totalCurrency = _saveSystem->GetValue(CurrencyKey, 0);
}

void CurrencyHandler::StoreBalance(int balance) {
    if (!_saveSystem) return;
    _saveSystem->SetValue(CurrencyKey, balance);
    _totalCurrency = balance;
}

void CurrencyHandler::EnableCurrency(bool enable) {
    _enableCurrency = enable;
    if (enable) {
        LoadBalance();
        _ui->Show();
        _ui->SetBalance(_totalCurrency);
    } else {
        // Clears the copy in memory only; the saved balance stays and is loaded again when coins
        // are enabled.
        _totalCurrency = 0;
        _ui->Hide();
    }
}

void CurrencyHandler::SetProgress(float progress) {
    // Replaces the earlier sum instead of adding to it, so repeated reports of the same progress
    // pay once.
    if (_enableCurrency) _collectedCurrencyInLevel = RoundUp(ProgressionToCurrencyRatio * progress);
}

void CurrencyHandler::OnLevelComplete(bool isBonusLevel) {
    if (!_enableCurrency) return;
    if (isBonusLevel)
        _collectedCurrencyInLevel =
            RoundUp(BonusLevelMultiplier * static_cast<float>(_collectedCurrencyInLevel));
    // Taken before StoreBalance changes the total, because the display counts up from the old
    // balance.
    const int oldBalance = _totalCurrency;
    StoreBalance(SaturatingAdd(oldBalance, _collectedCurrencyInLevel));
    Analytics::Report({.flow = Analytics::ResourceFlow::Source,
                       .currency = "COINS",
                       .amount = _collectedCurrencyInLevel,
                       .itemType = "COINS",
                       .itemId = "COLLECTED"});
    _ui->ShowCollectionAnimation(_collectedCurrencyInLevel, oldBalance);
}

bool CurrencyHandler::DecreaseBalance(int amount) {
    if (!_enableCurrency || _totalCurrency < amount) return false;
    // StoreBalance returns early without a save system, so the total is lowered here for the
    // purchase to count in that case too.
    _totalCurrency -= amount;
    StoreBalance(_totalCurrency);
    _ui->SetBalance(_totalCurrency);
    return true;
}

void CurrencyHandler::AddCu(int num) {
    // The total in memory is 0 while coins are off. Without this load, adding 1000 to a saved 500
    // would store 1000 instead of 1500.
    LoadBalance();
    StoreBalance(SaturatingAdd(_totalCurrency, num));
    _ui->SetBalance(_totalCurrency);
}
