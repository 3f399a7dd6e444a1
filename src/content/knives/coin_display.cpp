/*
 * Builds the coin balance and the counter for coins earned in a level. A single UICurrencyHandler
 * on the "Currency" canvas holds references to both, although the counter hangs from another
 * screen's node, screens.coinsEarned, which therefore has to exist first.
 */
#include "content/knives/coin_display.h"

#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "game/knives/currency_handler.h"
#include "game/knives/ui_currency_handler.h"

using namespace Theme;

namespace {

void AddBalance(UICurrencyHandler& display) {
    Node& pill = Plate(display.GetNode(), "Balance", At(Anchor::TopLeft, {112, -58}, {184, 54}),
                       Palette::Ink.WithAlpha(0.4f), Pill)
                     .GetNode();
    Picture(pill, "Coin", "ui/coin", At(Anchor::Left, {26, 0}, {62, 62}));
    display._balance = pill;
    // The coin reaches 57 into the pill, so the number starts at 62 and has 106 of the 184 units.
    display._totalCurrency =
        Title(pill, "TotalCurrency", "", Fill({.left = 62, .right = 16}), 34, Colors::White);

    display._addedCurrency =
        Badge(pill, "Addition", "", At(Anchor::BottomRight, {-48, -16}, {96, 42}), Palette::Green);
    // Badge returns its label, whose parent is the plate. The plate is what pops in and is shown
    // or hidden, so that text and ground go together.
    display._addition = PopIn(*display._addedCurrency->GetNode().Parent(), 0.3f);
}

void AddCounter(UICurrencyHandler& display, Node& parent) {
    Node& counter = PopIn(Group(parent, "LevelCompleted"), 0.3f);
    // Hidden from the start; the pop-in plays when the counter is activated.
    counter.SetActive(false);
    Picture(counter, "Coin", "ui/coin", At({-66, 0}, {68, 68}));
    display._levelCompleted = counter;
    display._currencyCollected =
        Title(counter, "CurrencyCollected", "", At({68, 0}, {180, 72}), 56, Palette::Amber)
            .SetAlignment(Anchor::Left);
}

}  // namespace

void BuildCoinDisplay(const GameScreens& screens) {
    // A canvas of its own, because the balance stays on show in the shop.
    Node& canvas = MakeCanvas(Node::Create("Currency"), ScreenOrder::Coins);
    canvas.Add<CurrencyHandler>();
    UICurrencyHandler& display = canvas.Add<UICurrencyHandler>();
    // Brisk, so that the count is over before most players go on.
    display.activationDelay = 0.6f;
    display.countDelay = 0.4f;
    AddBalance(display);
    AddCounter(display, *screens.coinsEarned);
}
