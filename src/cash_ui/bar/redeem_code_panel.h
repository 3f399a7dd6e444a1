#pragma once

#include <string>

#include "cash_ui/bar/ui_animator.h"

class Button;
class InputField;

/// Pays for one of the four codes in the settings, once in all.
class RedeemCodePanel : public UIAnimator {
public:
    Ref<Button> ButConfirm;
    Ref<Button> ButClose;
    Ref<InputField> InputClick;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnInput(const std::string& text);
    void Confirm();

    std::string OnvalueChangedText;
};
