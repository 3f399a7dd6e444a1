/*
 * Keeps a popup's close button locked for `CountdownSeconds`: `Init` installs the tick callback,
 * which updates the number shown and at the end hands the button to `close`.
 */
#include "cash_ui/bar/countdown_popup.h"

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

void CountdownPopup::Show(const PopupArgs& args) {
    // Switched off first, so that showing an open popup enables it anew and the countdown is set
    // up again.
    GetNode().SetActive(false);
    UIAnimator::Show(args);
}

void CountdownPopup::Init(Listener<> close) {
    // With no advert ready it is the only way out, so it must not stay locked.
    _Close->onClick.Set({this, [this] { RestartStoppedCountdown(); }});
    _Close->GetNode().SetActive(true);
    _Timetext->SetText(ToText(CountdownSeconds));
    ShowClosable(false);

    const auto tick = [this, close](int seconds) {
        // `seconds` counts up while the label counts down: with a countdown of 3, tick 1 shows 2
        // and tick 3 unlocks.
        if (seconds < CountdownSeconds) {
            _Timetext->SetText(ToText(CountdownSeconds - seconds));
            return;
        }
        ShowClosable(true);
        _Close->onClick.Set(close);
    };
    timeOutCallBack = {this, tick};
}

void CountdownPopup::ShowClosable(bool closable) {
    _Timetext->GetNode().SetActive(!closable);
    _CloseTexture[0]->SetActive(!closable);
    _CloseTexture[1]->SetActive(closable);
}
