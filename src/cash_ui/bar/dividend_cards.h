#pragma once

#include <array>
#include <vector>

#include "cash_ui/bar/ui_animator.h"

class Button;
class HongbaoTopAmount;
class Label;

/// How many of each dividend card the player holds.
class ShareOutBonusPanel : public UIAnimator {
public:
    Ref<HongbaoTopAmount> topAmount;
    Ref<Button> ButGoShare;
    Ref<Button> ButSynthesis;
    /// In the order of `CAISHENTYPE`.
    std::array<Ref<Label>, 5> ShareText;

private:
    void OnEnable() override;
    void OnStart() override;

    void GoCollect();
};

/// The picture of a card.
struct ShareType {
    CAISHENTYPE Name = CAISHENTYPE::FUSHEN;
    Ref<Node> Obj;
};

/// Hands the player a dividend card.
class GetSharePanel : public UIAnimator {
public:
    Ref<Button> ButGet;
    std::vector<ShareType> Type;

    /// Takes the card's kind; without one it stays closed.
    void Show(const PopupArgs& args) override;

private:
    void OnEnable() override;
    void OnStart() override;

    void Take();

    CAISHENTYPE CaishenType = CAISHENTYPE::FUSHEN;
};
