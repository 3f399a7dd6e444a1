/*
 * Builds a test sheet with six rows, where a label stands beside a field for a new amount, and
 * with a total and a button that clears the data below them. `RedTest` gets a reference to each of
 * these pieces, and the labels stay empty until something else fills them.
 */
#include "cash_ui/bar/red_test.h"
#include "content/cash_bar/parts.h"
#include "content/cash_bar/popups.h"
#include "engine/ui/input_field.h"

using namespace Theme;

Node& CashBar::BuildRedTest(Node& canvas) {
    Node& popup = Popup(canvas, "RedTest");
    auto& panel = popup.Add<RedTest>();
    Node& sheet = Sheet(popup, "红包测试", {620, 840});
    // The rules look for it directly under the panel.
    SheetClose(sheet, "Close").GetNode().SetParent(popup);

    float y = -40;
    // `y` is shared between the calls and drops by 84 in each, so the order of the calls is the
    // order on the sheet: the first row stands at -124 and the sixth at -544.
    const auto addRow = [&](const std::string& name, Ref<Label>& text, Ref<InputField>& input) {
        y -= 84;
        text = Text(sheet, name + "Text", "", At(Anchor::Top, {-100, y}, {330, 48}), 28)
                   .SetAlignment(Anchor::Left);
        input =
            TextField(sheet, name + "Input", "新金额", At(Anchor::Top, {175, y}, {190, 66}), Palette::Sand);
    };
    addRow("_New", panel._NewText, panel._NewInput);
    addRow("_Level", panel._LevelText, panel._LevelInput);
    addRow("_SignIn", panel._SignInText, panel._SignInInput);
    addRow("_OnLine", panel._OnLineText, panel._OnLineInput);
    addRow("_Flotage", panel._FlotageText, panel._FlotageInput);
    addRow("_zhuanpan", panel._zhuanpanText, panel._zhuanpanInput);
    panel._MoneyText = Title(sheet, "_MoneyText", "", Across(Anchor::Bottom, 206, 56, 40), 38, Palette::Red);
    panel._Button = GoldButton(sheet, "_Button", "清空数据", At(Anchor::Bottom, {0, 104}, {340, 92}));
    return popup;
}
