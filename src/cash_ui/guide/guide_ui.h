#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Button;
class UiRect;

namespace QMTOOL {

/// The hint of one guide step. Its node is active while the step is on show.
class GuidePanel : public Component {
public:
    Listener<> onHideGuide;
    /// Lifted above the dimming.
    Ref<UiRect> guide;
    /// The hole, unless the step names another.
    Ref<UiRect> area;
    Ref<Button> btnClose;

    /// Ends the step and runs its closing action.
    void HideGuide();
    /// For the guided control's own handler: true when the closing action has done the control's work.
    bool CloseIfOpen();

private:
    void OnEnable() override;
};

/// The kit's five hints.
class GuideUI : public Component {
public:
    static inline Ref<GuideUI> inst;

    Ref<GuidePanel> cityHome;
    Ref<GuidePanel> cityChat;
    Ref<GuidePanel> getHongBao;
    Ref<GuidePanel> getHongBaoHome;
    Ref<GuidePanel> getTiXian;

    /// Takes the place of a guide that is up, whose closing action does not run.
    void ShowGuide(GuidePanel& panel, Ref<UiRect> guideArea, Listener<> onHideGuide);
    /// Deactivates every hint.
    void HideGuide();

private:
    void OnCreate() override { inst = this; }
};

}  // namespace QMTOOL
