/*
 * A panel for viewing and changing the saved earnings. The Rows table ties each save key to a
 * label and an input field, and both the listeners and Refresh walk through it. Finished input
 * goes to Overwrite, the button clears everything, and a refresh each second shows the result.
 */
#include "cash_ui/bar/red_test.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace {

// The fields are held as pointers to members, so the table is fixed at compile time and is applied
// to a panel through `this`.
struct Row {
    SaveName key;
    const char* caption;
    Ref<Label> RedTest::*text;
    Ref<InputField> RedTest::*input;
};

constexpr Row Rows[] = {
    {SaveName::NEWPEOPLEPANEL, "新人红包金额:", &RedTest::_NewText, &RedTest::_NewInput},
    {SaveName::ENDLEVEL, "关卡金额:", &RedTest::_LevelText, &RedTest::_LevelInput},
    {SaveName::SIGNINMONEY, "签到金额:", &RedTest::_SignInText, &RedTest::_SignInInput},
    {SaveName::ONLINEMONEY, "在线领取金额:", &RedTest::_OnLineText, &RedTest::_OnLineInput},
    {SaveName::FLOTAGEMONEY, "漂浮金额:", &RedTest::_FlotageText, &RedTest::_FlotageInput},
    {SaveName::CHOUJIANG, "转盘红包：", &RedTest::_zhuanpanText, &RedTest::_zhuanpanInput},
};

void Overwrite(SaveName key, const std::string& text) {
    const std::optional<double> yuan = ParseDouble(text);
    // Ignores text that is no number, and numbers that a float cannot hold, such as 1e39, which
    // would spoil the balance.
    if (!yuan || !std::isfinite(static_cast<float>(*yuan))) return;
    // Takes the old amount out of the balance before the new one is added. With a balance of 10
    // and 3 under the key, entering 5 gives 7 and then 12. The key is deleted because Add would
    // otherwise build on the old amount.
    CarvellaSave::SetMoney(CarvellaSave::GetMoney() - CarvellaSave::GetFloat(key));
    CarvellaSave::Delete(key);
    CarvellaSave::Add(key, static_cast<float>(*yuan));
}

void Wipe() {
    // Needs the SaveName values to run from 0 without gaps.
    for (int i = 0; i < SaveNameCount; ++i) {
        CarvellaSave::Delete(static_cast<SaveName>(i));
        Log::Info(KeyOf(static_cast<SaveName>(i)));
    }
    CarvellaSave::SetMoney(0);
}

}  // namespace

void RedTest::OnStart() {
    GetNode().Find("Close")->Get<Button>()->onClick.Add({this, [this] { GetNode().SetActive(false); }});
    _Button->onClick.Add({this, &Wipe});
    for (const Row& row : Rows) {
        (this->*row.input)->onEndEdit.Add({this, [key = row.key](const std::string& text) {
                                               Overwrite(key, text);
                                           }});
    }
    Refresh();
    // Overwrite and Wipe do not redraw, so their effect appears with the next tick, up to a second
    // later.
    Repeat(1, 1, {this, &RedTest::Refresh});
}

void RedTest::Refresh() {
    for (const Row& row : Rows)
        (this->*row.text)->SetText(row.caption + ToText(CarvellaSave::GetFloat(row.key)));
    _MoneyText->SetText("总金额:" + ToText(CarvellaSave::GetMoney()));
}
