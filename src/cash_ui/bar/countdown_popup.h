#pragma once

#include <array>

#include "cash_ui/bar/ui_animator.h"

class Button;
class Label;

/// A popup whose close button counts down before it works.
class CountdownPopup : public UIAnimator {
public:
    Ref<Label> _Timetext;
    Ref<Button> _Close;
    /// The close button's look during the countdown, and after it.
    std::array<Ref<Node>, 2> _CloseTexture;

    /// Starts over even when it is open already.
    void Show(const PopupArgs& args) override;

protected:
    /// For `OnEnable`: locks the close button, which calls `close` once the countdown is over.
    void Init(Listener<> close);

private:
    void ShowClosable(bool closable);
};
