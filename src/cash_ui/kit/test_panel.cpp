/*
 * Turns text entered in the field into the kit's balance when editing ends; text that does not
 * parse as a number leaves the balance as it was.
 */
#include "cash_ui/kit/test_panel.h"

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "services/chat/hongbao_config_data.h"

namespace QMTOOL {

void TestPanel::OnStart() {
    const auto setBalance = [](const std::string& text) {
        if (const std::optional<double> yuan = ParseDouble(text)) HongBaoConfigData::SetAllMoney(*yuan);
    };
    inputField->onEndEdit.Set({this, setBalance});
    butClose->onClick.Set({this, &TestPanel::Hide});
}

}  // namespace QMTOOL
