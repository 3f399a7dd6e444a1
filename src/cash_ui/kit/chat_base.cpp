/*
 * Fills one row of a conversation and handles the press on it. SetItem serves both for the first
 * fill and for the redraw after the envelope is taken. A press goes to the guide if that is up and
 * otherwise straight to SetClick, which opens the envelope dialog with ItemAction as its callback.
 */
#include "cash_ui/kit/chat_base.h"

#include <algorithm>
#include <cmath>

#include "cash_ui/guide/guide_steps.h"
#include "cash_ui/guide/guide_ui.h"
#include "cash_ui/kit/show_hongbao_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/chat/hongbao_config_data.h"

namespace QMTOOL {
namespace {

constexpr float WidestText = 310;
/// What a text row needs besides its text: the name, the bubble's padding and the gap to the next row.
constexpr float RowSurround = 96;

}  // namespace

void ChatBase::OnStart() {
    ButItem->onClick.Set({this, &ChatBase::ButItemClick});
}

void ChatBase::SetItem(const WCNameConfig& line, GROUP group) {
    wcNameConfig = line;
    _group = group;
    title->SetText(line.title);
    name->SetText(line.name);
    icon->overrideSprite = line.icon();
    if (IsEnvelope()) {
        itemBj->sprite = line.isUnlock ? fail : succeed;
        videoText->SetText(line.isUnlock ? "已领取" : "看视频抢红包");
    } else {
        FitBubble();
    }
}

void ChatBase::FitBubble() {
    UiRect& text = title->GetRect();
    // A preferred width of 120.4 becomes 121, and one of 500 stops at 310. The height is asked for
    // afterwards, as it depends on how the text wraps at this width.
    text.SetWidth(std::min(std::ceil(title->PreferredSize(0)), WidestText));
    text.SetHeight(title->PreferredSize(1));
    UiRect::Of(GetNode()).SetHeight(text.Height() + RowSurround);
}

void ChatBase::ButItemClick() {
    Log::Info("点击红包item{0}", int{IsDone(GUIDETYPE::CITYCHAT)});
    if (!IsDone(GUIDETYPE::CITYCHAT)) Log::Info("-----------");
    if (!GuideUI::inst->cityChat->CloseIfOpen()) SetClick();
}

void ChatBase::SetClick() {
    Log::Info("SetClick");
    // Lowers the flag that ChatPanel::Guide raises when it points at a row.
    HongBaoConfigData::isUpdateCityData = false;
    // Comes before the early return, so a press on a text row or a taken envelope completes the
    // step as well.
    MarkDone(GUIDETYPE::CITYCHAT);
    if (wcNameConfig.isUnlock || !IsEnvelope()) return;
    UIManager::Inst->Show<ShowHongBaoPanel>(
        {this, &ChatBase::ItemAction},
        {.group = HongBaoConfigData::GetNewPerson() ? GROUP::NEWPERSON : _group, .sender = wcNameConfig});
}

void ChatBase::ItemAction() {
    if (_group == GROUP::WORLD) {
        HongBaoConfigData::SetWordListIsUnlock(wcNameConfig);
    } else {
        HongBaoConfigData::SetCityListIsUnlock(wcNameConfig);
    }
    // The row holds its own copy of the line, so marking the stored one is not enough: without
    // this, SetClick would open the envelope again.
    wcNameConfig.isUnlock = true;
    SetItem(wcNameConfig, _group);
}

void ChatBase::SetFinger(bool shown) {
    if (finger) finger->SetActive(shown);
}

}  // namespace QMTOOL
