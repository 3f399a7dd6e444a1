#pragma once

#include <optional>

#include "engine/scene/node.h"

class Label;

/// The coin display: the balance, and the counter of a level's coins at its end.
class UICurrencyHandler : public Component {
public:
    /// Seconds until the counter appears, from then until it counts, and of the counting.
    float activationDelay = 1;
    float countDelay = 1;
    float collectedAnimDuration = 1;

    Ref<Node> _balance;
    Ref<Label> _totalCurrency;
    /// The badge that announces an addition to the balance.
    Ref<Node> _addition;
    Ref<Label> _addedCurrency;
    /// The counter.
    Ref<Node> _levelCompleted;
    Ref<Label> _currencyCollected;

    void Show() { _balance->SetActive(true); }
    void Hide() { _balance->SetActive(false); }
    /// Also takes the place of the sum that a running count would end on.
    void SetBalance(int balance);
    /// Counts up to `increase`, and then adds it to the `balance` on show.
    void ShowCollectionAnimation(int increase, int balance);

private:
    void OnCreate() override;

    Routine PlayCountingAnimation(int added);

    std::optional<int> _balanceAfterCount;
};
