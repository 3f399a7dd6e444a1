#pragma once

#include "cash_ui/bar/countdown_popup.h"

/// The credited popup, in which every way of earning ends. It only tells; the amount is paid already.
class ImmediatelyPanel : public CountdownPopup {
public:
    /// Works at once, unlike the close button.
    Ref<Button> _ButImmediately;
    /// Shown again when an envelope of the level end closes.
    Ref<Node> _LevelSucceed;
    /// The balance, and the amount paid.
    Ref<Label> _Money;
    Ref<Label> _Double;

    /// Takes the amount and the kind; without a kind the last one stays.
    void Show(const PopupArgs& args) override;
    void Hide(bool state) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void doImmediately();
    void doClose();

    RedType _Type = RedType::NEW;
    float value = 0;
};

/// After an envelope of a kind that covers the level end: brings back that screen and its native advert.
void ReturnToLevelEnd(RedType kind, Node& levelSucceed);
