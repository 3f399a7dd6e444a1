/*
 * Shows one group's conversation as a column of rows and keeps it in step with the group's feed.
 * Show rebuilds the rows from the stored list and then subscribes to that group's signal; later
 * lines arrive through OnCityLine or OnWorldLine, and the player's own through Post. The deque
 * mirrors the column, with new rows joining at the back and old ones leaving from the front. Clear
 * drops both rows and subscriptions, and has to run before each refill as well as on closing.
 */
#include "cash_ui/kit/chat_panel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/guide/guide_steps.h"
#include "cash_ui/guide/guide_ui.h"
#include "cash_ui/kit/chat_base.h"
#include "cash_ui/kit/event_action.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scrollbar.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"

namespace QMTOOL {
namespace {

constexpr auto MostCityRows = static_cast<std::size_t>(HongBaoConfigData::ChatListType::City);
constexpr int SecondsBetweenLines = 60;
// Shared by all of the player's lines, so the nodes of those rows share a name too.
constexpr int PlayerId = 9999999;

WCNameConfig OwnLine(const std::string& text) {
    WCNameConfig line;
    line.id = PlayerId;
    line.name = PlayerName();
    line.title = text;
    line.chatType = Chat::ME;
    line.SetIcon(HongBaoConfigData::WeChatHead);
    return line;
}

std::string ToJson(const WCNameConfig& line) {
    const nlohmann::ordered_json record{{"id", line.id},
                                        {"name", line.name},
                                        {"title", line.title},
                                        {"isUnlock", line.isUnlock},
                                        {"chatType", line.chatType}};
    // The replace handler puts a substitute character where the text is not valid UTF-8. The
    // default handler would throw, and a mere log line would then stop the message from being
    // posted.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void ChatPanel::OnStart() {
    butClose->onClick.Set({this, &ChatPanel::Hide});
    butSend->onClick.Set({this, &ChatPanel::OnSend});
}

void ChatPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    // Showing the panel again without hiding it first must not double the rows or the
    // subscription.
    Clear();
    MainPanel::EventButDown(false);
    group = data.group;
    noInput->SetActive(group == GROUP::WORLD);
    yesInput->SetActive(group == GROUP::CITY);
    Log::Info("ChatPanel类型：{0}", NameOf(group));

    title->SetText(data.title);
    const auto& feed =
        group == GROUP::WORLD ? HongBaoConfigData::GetWorldList : HongBaoConfigData::GetCityList;
    Log::Info("数据长度：{0}", feed.size());
    for (const WCNameConfig& line : feed) AddRow(line);
    ScrollToBottom();

    if (group == GROUP::CITY) updateChatCityPanel.Add({this, &ChatPanel::OnCityLine});
    if (group == GROUP::WORLD) updateChatWorldPanel.Add({this, &ChatPanel::OnWorldLine});
    StartRoutine(Guide());
}

void ChatPanel::Hide() {
    UIBase::Hide();
    Clear();
    MainPanel::EventButDown(true);
    if (group == GROUP::WORLD) {
        // Zeroed before the signal is raised, because the home page's entries reread the count
        // when they hear it.
        HongBaoConfigData::SetWorldNumber(0);
        EventAction::worldUpdateData();
        HongBaoQunTJ::self_dov_enter_click_home("世界群_返回主界面");
    } else {
        HongBaoQunTJ::self_dov_enter_click_home("同城群_返回主界面");
        HongBaoConfigData::SetCityNumber(0);
        EventAction::cityUpdateData();
    }
}

const Template& ChatPanel::RowFor(Chat kind) const {
    if (kind == Chat::CHATHONGBAO) return envelopeRow;
    return kind == Chat::ME ? ownRow : chatRow;
}

void ChatPanel::AddRow(const WCNameConfig& line) {
    Node& node = Instantiate(RowFor(line.chatType), {.parent = content});
    node.SetName(ToText(line.id));
    AllChatBase.emplace_back(node.Get<ChatBase>())->SetItem(line, group);
}

void ChatPanel::RemoveOldestRow() {
    if (AllChatBase.empty()) return;
    Node& node = AllChatBase.front()->GetNode();
    AllChatBase.pop_front();
    // It leaves the column now, ahead of this frame's layout.
    node.SetActive(false);
    node.Destroy();
}

void ChatPanel::Clear() {
    updateChatCityPanel.Remove({this, &ChatPanel::OnCityLine});
    updateChatWorldPanel.Remove({this, &ChatPanel::OnWorldLine});
    while (!AllChatBase.empty()) RemoveOldestRow();
}

void ChatPanel::ScrollToBottom() {
    scrollbarVertical->SetValue(0);
}

void ChatPanel::OnCityLine() {
    AddRow(HongBaoConfigData::GetListEnd(HongBaoConfigData::GetCityList));
    // Checked with the new row already in, so the column is cut as soon as it reaches the limit.
    // Each line removes one row at most: a column that has grown past the limit keeps its length
    // instead of shrinking back.
    if (AllChatBase.size() >= MostCityRows) RemoveOldestRow();
    ScrollToBottom();
}

void ChatPanel::OnWorldLine() {
    const WCNameConfig line = HongBaoConfigData::GetListEnd(HongBaoConfigData::GetWorldList);
    // Show fills in every stored line, but a line that arrives while the world group is open gets
    // a row only if it is an envelope.
    if (line.chatType == Chat::CHATHONGBAO) AddRow(line);
    RemoveOldestRow();
    ScrollToBottom();
}

Routine ChatPanel::Guide() {
    co_await Seconds(GuideDelay);
    if (IsDone(GUIDETYPE::CITYCHAT)) co_return;
    // Never the oldest row, which is the next to go.
    int index = static_cast<int>(AllChatBase.size()) - 1;
    while (index > 0 && !AllChatBase[index]->IsEnvelope()) --index;
    // Index -1 means no rows, and 0 means that nothing newer than the oldest row is an envelope;
    // the step then waits for another opening. With the rows text, envelope, text the search
    // starts at 2 and stops at 1.
    if (index <= 0) co_return;

    // Held as a reference to the row, since its index shifts whenever a row leaves from the front.
    const Ref<ChatBase> row = AllChatBase[index];
    HongBaoConfigData::isUpdateCityData = true;
    Log::Info("{0}", AllChatBase.size());
    HongBaoQunTJ::setGuide("fst_play2_show");
    const auto openEnvelope = [row] {
        HongBaoQunTJ::setGuide("fst_play2_click");
        Log::Info("加载成功");
        row->SetClick();
    };
    // The closing action calls SetClick directly and not the row's press handler, which would ask
    // the guide again.
    GuideUI::inst->ShowGuide(*GuideUI::inst->cityChat, row->ButItem->GetRect(), {row, openEnvelope});
}

void ChatPanel::OnSend() {
    const std::string text = setChatText->Text();
    // The field is emptied even if the message is then refused, so the text is copied out first.
    setChatText->SetText({});
    // Before the first message there is no wait. If the last one was 12.4 seconds ago, that rounds
    // to 12 and leaves 48. From 59.5 seconds on it rounds to 60 and the player may speak.
    const long wait = chatTime ? SecondsBetweenLines - std::lround(Time::Unscaled() - *chatTime) : 0;
    if (wait > 0) {
        Toast(Format("需要间隔{0}秒才可以发言哦", wait));
        return;
    }
    Log::Info("当前输入聊天消息：{0}", text);
    if (text.empty()) {
        Toast("不能发送空消息");
    } else {
        Post(text);
    }
}

void ChatPanel::Post(const std::string& text) {
    // The wait starts only with a posted message, so an empty or refused one does not prolong it.
    chatTime = Time::Unscaled();
    const WCNameConfig line = OwnLine(text);
    Log::Info("{0}", ToJson(line));
    AddRow(line);
    // Stored without raising updateChatCityPanel, since OnCityLine would then add the same row a
    // second time.
    HongBaoConfigData::GetCityList.push_back(line);
    ScrollToBottom();
}

}  // namespace QMTOOL
