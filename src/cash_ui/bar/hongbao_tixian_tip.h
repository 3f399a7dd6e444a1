#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Label;

/// The reminder to withdraw. It comes and goes until the player has acknowledged it.
class HongbaoTixianTip : public Component {
public:
    /// The level, from 0, from which it is shown and can be acknowledged.
    static constexpr int FirstLevel = 2;

    Ref<Label> txtTip;
    bool vis = true;

    /// Cheap to call again and again with the same value.
    void SetShow(bool shown);
    /// Acknowledges it for good.
    void SetTipTixian();

private:
    void OnCreate() override;

    void RestartCycle();
    void Refresh();
    void ShowTip();
    void HideTip();

    Tween seq;
};
