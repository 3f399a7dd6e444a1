#pragma once

#include <vector>

#include "cash_ui/bar/ui_animator.h"

class Button;
class HongbaoTopAmount;
class Label;
struct FenhongsData;

/// The dividend figures and winners of this day of the month. A day without a record is blank.
class DetailsPanel : public UIAnimator {
public:
    Ref<HongbaoTopAmount> hongbaoTopAmount;
    Ref<Label> ADEarnings;
    Ref<Label> EveryDayEarnings;
    Ref<Label> YesterDayEarnings;
    Ref<Label> NetWorkNum;
    Ref<Label> ToDay;
    Ref<Label> OutToDay;
    /// The winners' rows, each with the children "Icon" and "Name".
    std::vector<Ref<Node>> FenHongList;
    Ref<Button> WenHao1;
    Ref<Button> WenHao2;
    /// The explanations: its children "gonglue1" and "gonglue2".
    Ref<Node> GongLue;

    /// Shows the first explanation for 0, and otherwise the second.
    void SetGongLue(int which);

private:
    void OnEnable() override;
    void OnStart() override;

    void ShowFigures(const FenhongsData& record);
    void ShowWinners(const FenhongsData& record);
};
