#pragma once

#include "cash_ui/kit/ui_base.h"
#include "engine/core/timer.h"

class Button;
class Image;
class Label;

namespace QMTOOL {

/// The closed envelope. Opened with its group and, from a chat line, the sender and an action that runs
/// once the envelope has been earned.
class ShowHongBaoPanel : public UIBase {
public:
    /// Shows its own picture when the envelope has no sender.
    Ref<Image> icon;
    Ref<Label> title;
    /// Stands in for the sender's line.
    Ref<Label> LevelText;
    Ref<Button> butOpen;
    /// Warns that opening takes an advert.
    Ref<Node> advertMark;
    Ref<Button> butClose;
    /// Plays while the envelope opens.
    Ref<Node> animator;

    void Show(Listener<> onOpened, const PanelData& data) override;

private:
    void OnStart() override;

    void ShowOrigin();
    void AllowClosing();
    void OnOpenPressed();
    void Open();
    void HandOver();
    void OnClosePressed();

    GROUP group = GROUP::LEVEL;
    WCNameConfig wcNameConfig;
    Listener<> action;
    Timer _closeDelay;
};

}  // namespace QMTOOL
