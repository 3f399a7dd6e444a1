#pragma once

#include "cash_ui/kit/ui_base.h"

class Button;

namespace QMTOOL {

/// The back key's dialog while the kit is in use.
class ExitPanel : public UIBase {
public:
    Ref<Button> ButExit;
    Ref<Button> ButContinue;
    Ref<Button> ButClose;

    void Show(Listener<> action, const PanelData& data) override;

private:
    void OnStart() override;

    void Stay(std::string_view logLine);
};

}  // namespace QMTOOL
