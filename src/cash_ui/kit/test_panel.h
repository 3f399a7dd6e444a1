#pragma once

#include "cash_ui/kit/ui_base.h"

class Button;
class InputField;

namespace QMTOOL {

/// Sets the kit's balance, in withdraw-debug mode.
class TestPanel : public UIBase {
public:
    Ref<InputField> inputField;
    Ref<Button> butClose;

private:
    void OnStart() override;
};

}  // namespace QMTOOL
