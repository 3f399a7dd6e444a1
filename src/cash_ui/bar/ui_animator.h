#pragma once

#include "cash_ui/bar/popup_args.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// A popup of the cash bar: open while its node is active, and set up afresh by its `OnEnable`. Open one
/// through `UIManager::Show`.
class UIAnimator : public Component {
public:
    static constexpr int CountdownSeconds = 3;

    /// Gets 0 when the popup is shown and 1, 2 and 3 as the seconds pass. There is one countdown for all
    /// popups: showing another stops this one's.
    Listener<int> timeOutCallBack;

    /// Pauses the game, unless the first argument is the text "time".
    virtual void Show(const PopupArgs& args);
    /// Resumes the game. `state` is true when the popup makes way for another.
    virtual void Hide(bool state);

protected:
    /// Starts the countdown over if the developer key has stopped it.
    void RestartStoppedCountdown();

private:
    void OnFrame() override;

    void PlayTime();
    void StartTime();
    void SetTween();

    Tween _countdown;
    /// The last whole second that the countdown has seen.
    int TimeNum = 0;
    /// Ticks delivered so far.
    int num = 0;
};
