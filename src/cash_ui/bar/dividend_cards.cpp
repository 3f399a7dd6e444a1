/*
 * Shows the stored count of each of the five cards, and adds one when a card is won. A win runs
 * through GetSharePanel: Show stores the kind and the new count, OnEnable picks the matching
 * picture, and Take closes the popup and lets the wheel go on.
 */
#include "cash_ui/bar/dividend_cards.h"

#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/hongbao_top_amount.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/stores/amounts.h"
#include "services/stores/game_data.h"

namespace {

/// Where the counts are stored, in the order of `CAISHENTYPE`.
constexpr std::array CardKeys{"FUSHEN", "LUSHEN", "SHOUSHEN", "XISHEN", "CAISHEN"};

void RefuseSynthesis() {
    Log::Info("合成");
    Toast("无法合成");
}

}  // namespace

void ShareOutBonusPanel::OnEnable() {
    // One index serves both arrays, so labels and keys must keep the same order.
    for (std::size_t i = 0; i < CardKeys.size(); ++i)
        ShareText[i]->SetText(ToText(GameData::GetInt(CardKeys[i])));
}

void ShareOutBonusPanel::OnStart() {
    topAmount->onClickBack = {this, [this] { UIManager::inst()->Hide(GetNode().Name()); }};
    ButGoShare->onClick.Add({this, &ShareOutBonusPanel::GoCollect});
    ButSynthesis->onClick.Add({this, &RefuseSynthesis});
}

void ShareOutBonusPanel::GoCollect() {
    Log::Info("去集分红神");
    Hide(false);
}

void GetSharePanel::Show(const PopupArgs& args) {
    const std::optional<CAISHENTYPE> kind = Argument<CAISHENTYPE>(args, 0);
    if (!kind) return;
    // Must be set before the popup opens, as OnEnable reads it to choose the picture.
    CaishenType = *kind;
    const std::string_view key = CardKeys.at(static_cast<std::size_t>(*kind));
    // The card counts from here on, whether or not the button is pressed. At the largest int the
    // count stays put instead of wrapping to a negative one.
    GameData::SetInt(key, SaturatingAdd(GameData::GetInt(key), 1));
    UIAnimator::Show(args);
}

void GetSharePanel::OnEnable() {
    // Clears the picture of an earlier win; a kind that has no entry in the list then shows none.
    for (const ShareType& card : Type) card.Obj->SetActive(false);
    const auto won = std::ranges::find(Type, CaishenType, &ShareType::Name);
    if (won != Type.end()) won->Obj->SetActive(true);
}

void GetSharePanel::OnStart() {
    ButGet->onClick.Add({this, &GetSharePanel::Take});
}

void GetSharePanel::Take() {
    Hide(false);
    ChoujiangPanel::Resume();
}
