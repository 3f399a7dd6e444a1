#pragma once

#include <array>

#include "cash_ui/bar/ui_animator.h"

class Button;
class Label;

/// One day of the sign-in, on a node with a button.
class SignInItem : public Component {
public:
    /// Yuan, day by day.
    static constexpr std::array _MoneyNum{0.3f, 0.5f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f};

    Ref<Label> _MoneyText;
    /// Marks the day that is next, and one that has been claimed.
    Ref<Node> _PithOn;
    Ref<Node> _Succeed;

    /// Makes it the day of this index; after a claim `action` gets the days claimed.
    void Init(int index, Listener<int> action);
    /// `state`: the streak has come as far as this day.
    void PithOn(bool state, int index);
    void Succeed(bool shown);

private:
    void OnCreate() override;

    void OnClick();
    void Claim();

    bool _PithOnState = false;
    bool _SucceedState = false;
    int _Day = 0;
    Listener<int> _Action;
};

/// The seven-day sign-in: one claim a day by the device's clock. A missed day starts the streak again.
class SignInPanel : public UIAnimator {
public:
    std::array<Ref<SignInItem>, 7> _SignInItem;
    Ref<Button> _ButClose;

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine Open();
    /// Opens or closes today's claim, and ends a streak that is broken or complete.
    void GetDay();
    void UpdateDay(int day);
    void Close();
};
