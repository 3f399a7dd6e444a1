/*
 * Shows the balance and plays the count of a level's coins as a timed routine.
 * ShowCollectionAnimation stores the final sum and starts the routine, which shows that sum at its
 * end unless SetBalance has been called in between.
 */
#include "game/knives/ui_currency_handler.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace {

constexpr float BadgeSeconds = 1;

}  // namespace

void UICurrencyHandler::OnCreate() {
    _addition->SetActive(false);
}

void UICurrencyHandler::SetBalance(int balance) {
    _totalCurrency->SetText(ToText(balance));
    // Drops the pending sum. If a count is to end on 1500 and a purchase sets 500 meanwhile, the
    // display stays at 500.
    _balanceAfterCount.reset();
}

void UICurrencyHandler::ShowCollectionAnimation(int increase, int balance) {
    _levelCompleted->SetActive(false);
    _currencyCollected->SetText("");
    _balanceAfterCount = SaturatingAdd(balance, increase);
    StartRoutine(PlayCountingAnimation(increase));
}

Routine UICurrencyHandler::PlayCountingAnimation(int added) {
    co_await Seconds(activationDelay);
    _levelCompleted->SetActive(true);
    _currencyCollected->SetText("+0");
    co_await Seconds(countDelay);

    for (float elapsed = 0; elapsed <= collectedAnimDuration;) {
        elapsed += Time::Delta();
        // Halfway through the time, 80 added coins read "+40".
        const float count = Lerp(0.0f, static_cast<float>(added), elapsed / collectedAnimDuration);
        _currencyCollected->SetText(Format("+{0}", RoundToInt(count)));
        co_await NextFrame();
    }

    _addition->SetActive(true);
    // Writes the exact amount, whatever the last counted frame showed.
    _addedCurrency->SetText(Format("+{0}", added));
    co_await Seconds(BadgeSeconds);
    _addition->SetActive(false);
    if (_balanceAfterCount) SetBalance(*_balanceAfterCount);
}
