#pragma once

#include "cash_ui/bar/countdown_popup.h"

/// The bar's button for the time-limited envelope, on a node with a button: ten a day, 20 seconds of play
/// apart.
class TimeLimitBut : public Component {
private:
    void OnStart() override;

    void TimeUpadata();
    void OnClick();
};

/// The time-limited envelope, which opens for an advert.
class TimeLimitPanel : public CountdownPopup {
public:
    Ref<Button> OpenBut;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Pay();
};
