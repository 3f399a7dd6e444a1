#pragma once

#include "engine/scene/node.h"
#include "game/framework_names.h"

class UICurrencyHandler;

/// The player's coins: the saved balance, and what the level on show has earned so far.
class CurrencyHandler : public Component {
public:
    /// The coins for a whole level.
    float ProgressionToCurrencyRatio = 100;
    float BonusLevelMultiplier = 2;

    int Balance() const { return _totalCurrency; }

    /// While coins are off, as at first, levels pay nothing and nothing can be bought.
    void EnableCurrency(bool enable);
    /// How much of the level is done, 0..1.
    void SetProgress(float progress);
    /// Pays the level and has the display count the coins up.
    void OnLevelComplete(bool isBonusLevel);
    /// False, with nothing changed, when coins are off or too few.
    bool DecreaseBalance(int amount);
    /// Adds to the saved balance, also while coins are off.
    void AddCu(int num);

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadBalance();
    void StoreBalance(int balance);

    ISaveSystem* _saveSystem = nullptr;
    Ref<UICurrencyHandler> _ui;
    int _collectedCurrencyInLevel = 0;
    int _totalCurrency = 0;
    bool _enableCurrency = false;
};
