/*
 * Steps for tests of the cash bar and its popups, built on Journey's taps and waits. The
 * constructor stores a player who is past the first run, so it has to come before the launch.
 * Amounts are read from the stored preferences, not from the screen.
 */
#include "journeys/support/bar_play.h"

namespace {

constexpr float PopInSeconds = 0.5f;

}  // namespace

BarPlay::BarPlay() {
    SkipFirstRun();
    // The guide to the kit's withdrawal would come on the second day.
    SetPreference("GETHONGBAOHOME", 1);
}

void BarPlay::Arrive() {
    Launch();
    Tap("TabLevel");
}

void BarPlay::Open(const std::string& button) {
    Tap(button);
    Wait(PopInSeconds);
}

void BarPlay::Collect(const std::string& text) {
    WaitForText(text);
    Wait(PopInSeconds);
    Tap("ImmediatelyPanel/Envelope/_ButImmediately");
}

void BarPlay::CloseAfterCountdown() {
    // A little over three seconds: 186 frames.
    Wait(3.1f);
    Tap("Envelope/_Close");
}

void BarPlay::ExpectToast(const std::string& button, const std::string& text) {
    // An earlier toast with the same text would otherwise pass for the new one.
    WaitUntil("the last toast to go", [this] { return TextAt("Cansas/Image/Text").empty(); });
    Tap(button);
    Step(5);
    EXPECT_EQ(TextAt("Cansas/Image/Text"), text) << button;
}

double BarPlay::Yuan(const std::string& key) {
    const Json stored = Preference(key);
    return stored.is_null() ? 0 : stored.get<double>();
}
