#pragma once

#include <any>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Button;
class Label;

/// The balance and the back button at the top of a page.
class HongbaoTopAmount : public Component {
public:
    /// Set by the page.
    Listener<> onClickBack;
    Ref<Button> btnBack;
    Ref<Label> txtAmount;
    /// Points at the back button.
    Ref<Node> hand;

    bool ShowHand() const;
    void SetShowHand(bool shown);
    void setAmountValue(float yuan);
    /// One pulse of the amount, on game time.
    void animAmount();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void animBtnBack();
    void onClickBtnBack();
    void eventGetHongbao(const std::any& payload);

    float currAmount = 0;
};
