/*
 * Pays a fixed amount for a code that the player types in. OnInput keeps the typed text, and
 * Confirm turns the request down at the first check that fails or else looks the text up in the
 * settings. What a payout leaves in the store under REDEEMCODE bars a second one.
 */
#include "cash_ui/bar/redeem_code_panel.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/hint_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "services/analytics/tj.h"
#include "services/settings.h"

namespace {

/// Yuan, in the order of the codes.
constexpr std::array CodeMoney{66.66f, 38.88f, 16.8f, 8.88f};
/// Codes are for newcomers: above this balance they count as used.
constexpr float HighestBalance = 20;
constexpr char AlreadyUsed[] = "兑换码已使用！";

}  // namespace

void RedeemCodePanel::OnCreate() {
    ButConfirm->onClick.Add({this, &RedeemCodePanel::Confirm});
    ButClose->onClick.Add({this, [this] { Hide(false); }});
    InputClick->onValueChanged.Add({this, &RedeemCodePanel::OnInput});
}

void RedeemCodePanel::OnEnable() {
    TJ::inst().MainRedeemCodeOpen();
    TJ::inst().RedeemCodeStart(0);
    // Cleared here as well, so that no old code is left even if SetText reports no change.
    OnvalueChangedText.clear();
    InputClick->SetText("");
}

void RedeemCodePanel::OnInput(const std::string& text) {
    OnvalueChangedText = text;
    Log::Info("当前输入：{0}", text);
}

void RedeemCodePanel::Confirm() {
    Log::Info("点击兑换");
    if (CarvellaSave::GetMoney() > HighestBalance) return Toast(AlreadyUsed);
    if (OnvalueChangedText.empty()) return Toast("请输入兑换码");
    if (CarvellaSave::GetInt(SaveName::REDEEMCODE) != 0) return Toast(AlreadyUsed);
    const auto& codes = ServiceSettings::Get().redeemCodes;
    const auto code = std::ranges::find(codes, OnvalueChangedText);
    if (code == codes.end()) return Toast("兑换码错误");

    // The place in the settings picks the amount: index 2 pays 16.8. The settings may hold no more
    // codes than CodeMoney has amounts, as at() throws beyond its end.
    const float yuan = CodeMoney.at(code - codes.begin());
    Log::Info("获得：{0}", yuan);
    PayOut(SaveName::REDEEMCODEMONEY, yuan, RedType::REDEEMCODE);
    Hide(false);
    // 4 for the first code, down to 1 for the last.
    const int mark = static_cast<int>(codes.end() - code);
    TJ::inst().RedeemCodeStart(mark);
    // The mark is at least 1, because the code was found, and so the check for 0 above fails from
    // now on.
    CarvellaSave::Save(SaveName::REDEEMCODE, mark);
}
