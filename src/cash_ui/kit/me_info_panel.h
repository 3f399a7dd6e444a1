#pragma once

#include "cash_ui/kit/ui_base.h"

class Button;
class Image;
class Label;

namespace QMTOOL {

/// The me tab: the player's profile and balance, and the publisher's terms.
class MeInfoPanel : public UIBase {
public:
    Ref<Image> meIcon;
    Ref<Label> meName;
    Ref<Label> meID;
    Ref<Label> meAllMonoey;
    Ref<Label> meVersion;
    Ref<Button> butMeMoney;
    Ref<Button> butMePrivacy;
    Ref<Button> butMeUser;
    Ref<Button> butMeClose;

    void Show(Listener<> action, const PanelData& data) override;

private:
    void OnStart() override;

    Routine AwaitOptions();

    /// The withdrawal options have come.
    bool callBack = false;
    RoutineHandle _waiter;
};

}  // namespace QMTOOL
