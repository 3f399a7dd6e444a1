#pragma once

#include "cash_ui/kit/ui_base.h"

class Button;
class Label;

namespace QMTOOL {

/// The first page of a new install. It holds both feeds until a login succeeds, and then runs its action.
class WechatLoginPanel : public UIBase {
public:
    Ref<Label> moneyText;
    Ref<Button> wechatLogin;

    void Show(Listener<> action, const PanelData& data) override;

private:
    void OnLoginPressed();
    void WechatLogin(bool success);

    Listener<> weChatAction;
};

}  // namespace QMTOOL
