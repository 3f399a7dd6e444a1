#pragma once

#include "cash_ui/bar/countdown_popup.h"

/// The wheel's big envelope, which opens for an advert.
class ChoujiangHongbaoPanel : public CountdownPopup {
public:
    Ref<Button> OpenBut;
    Ref<Label> _HeadLine;

    /// Told once, when the popup closes while `ActionState` is set, whether the envelope was opened. Set both
    /// after `Show`.
    Listener<bool> onCloseAction;
    bool ActionState = false;

    /// Takes the kind, the amount and the most that the headline promises.
    void Show(const PopupArgs& args) override;
    void Hide(bool state) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OpenPanel();
    void Close();

    RedType Type = RedType::CHOUJIANG;
    bool isOpened = false;
    float value = 0;
    float maxValue = 10;
};
