/*
 * Keeps the rows of the messages tab in step with the chat feeds and withdrawal records. The
 * update signals in EventAction each redraw one row, reading the unread count and text afresh from
 * shared data. Show redraws the city row itself, logs in to the cash account and, until the city
 * step is done, starts the guide on that row.
 */
#include "cash_ui/kit/news_panel.h"

#include "cash_ui/guide/guide_steps.h"
#include "cash_ui/kit/but_item.h"
#include "cash_ui/kit/event_action.h"
#include "cash_ui/kit/player.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "services/chat/hongbao_config_data.h"
#include "services/reward/hongbao_msg.h"

namespace QMTOOL {
namespace {

/// Empty unless the feed's newest line is an envelope.
std::string EnvelopeNotice(const HongBaoConfigData::Feed& feed) {
    // Only the last line counts: an envelope followed by a plain message gives no notice.
    if (feed.empty() || feed.back().chatType != Chat::CHATHONGBAO) return {};
    return "<color=red>有人@你 </color>" + feed.back().name + "<color=red> [红包]</color>";
}

}  // namespace

void NewsItem::FillMissingReferences() {
    const auto fill = [this](Ref<Label>& label, std::string_view path) {
        // A reference already set is kept, and a path with no child leaves the label empty.
        if (const Ref<Node> child = GetNode().Find(path); child && !label) label = child->Get<Label>();
    };
    fill(chatNumber, "Icon/Image/Text");
    fill(chatTitle, "Image/Title");
    fill(chatcontent, "content");
    if (!chatNumberIcon) chatNumberIcon = GetNode().Find("Icon/Image");
}

void NewsItem::UpdateData(int unread, const std::string& title, const std::string& content) {
    // The badge is hidden at zero, yet the number beneath is still written, so it is current when
    // the badge returns.
    chatNumberIcon->SetActive(unread != 0);
    chatNumber->SetText(ToText(unread));
    if (!title.empty()) chatTitle->SetText(title);
    if (!content.empty()) chatcontent->SetText(content);
}

// Registered here rather than in Show, so showing the page repeatedly does not add the same
// listeners again.
void NewsPanel::OnCreate() {
    EventAction::worldUpdateData.Add({this, &NewsPanel::WorldUpdateData});
    EventAction::cityUpdateData.Add({this, &NewsPanel::CityUpdateData});
    EventAction::systemUpdateData.Add({this, &NewsPanel::SystemUpdateData});
}

void NewsPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    CityUpdateData();
    LogInToCashAccount();
    // The login above must come before this return, or players who have finished the guide would
    // not be logged in from here.
    if (IsDone(GUIDETYPE::CITYHOME)) return;
    HongBaoConfigData::isUpdateCityData = true;
    cityItem->GetNode().Get<ButItem>()->SetGuide();
}

void NewsPanel::WorldUpdateData() {
    const std::string notice = EnvelopeNotice(HongBaoConfigData::GetWorldList);
    // The world row, count included, is redrawn only when the newest line is an envelope. The city
    // row is redrawn each time, with an empty notice leaving its text alone.
    if (!notice.empty()) worldItem->UpdateData(HongBaoConfigData::worldNumber(), {}, notice);
}

void NewsPanel::CityUpdateData() {
    // The title too, since the city is looked up only after the row is first drawn.
    cityItem->UpdateData(HongBaoConfigData::cityNumber(), HongBaoConfigData::GetCityName(),
                         EnvelopeNotice(HongBaoConfigData::GetCityList));
}

void NewsPanel::SystemUpdateData() {
    // With no withdrawal records the row shows a tip on raising the amount; with one or more it
    // says that a withdrawal succeeded.
    systemItem->UpdateData(HongBaoConfigData::systemNumber(), {},
                           HongBaoMsg::tixianRecords.empty() ? "如何快速提升红包金额" : "提现成功");
}

}  // namespace QMTOOL
