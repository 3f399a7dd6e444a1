/*
 * Takes an envelope from closed to earned. Show sets the look for its group and delays the close
 * button; pressing open plays an advert first, except for the newcomer's envelope, which is free.
 * Once earned, Open runs the caller's action, and a second later HandOver replaces this panel with
 * GetHongBaoPanel. The group and sender stored by Show steer the later steps, including which
 * analytics are reported.
 */
#include "cash_ui/kit/show_hongbao_panel.h"

#include "cash_ui/kit/chat_panel.h"
#include "cash_ui/kit/get_hongbao_panel.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"

namespace QMTOOL {
namespace {

constexpr float CloseDelay = 3;
constexpr float OpeningSeconds = 1;

// Groups other than the two chats share the mission placement. A newcomer's envelope does not get
// this far, since OnOpenPressed opens it without an advert.
const char* PlacementOf(GROUP group) {
    if (group == GROUP::WORLD) return "world_tkvo";
    return group == GROUP::CITY ? "city_tkvo" : "mission_tkvo";
}

// A newcomer's envelope matches no branch here or in ReportOpened; its opening is reported as a
// guide step in OnOpenPressed.
void ReportShown(GROUP group) {
    HongBaoQunTJ::DeleteHongbaoData();
    if (group == GROUP::WORLD) {
        HongBaoQunTJ::self_dov_enter_click_home("世界群_红包");
        HongBaoQunTJ::worldis_show = 1;
    } else if (group == GROUP::CITY) {
        HongBaoQunTJ::self_dov_enter_click_home("同城群_红包");
        HongBaoQunTJ::cityis_show = 1;
    } else if (group == GROUP::LEVEL) {
        HongBaoQunTJ::is_show = 1;
    }
}

void ReportOpened(GROUP group) {
    if (group == GROUP::WORLD) {
        HongBaoQunTJ::self_dov_enter_click_home("开世界群_红包");
        HongBaoQunTJ::worldis_click = 1;
    } else if (group == GROUP::CITY) {
        HongBaoQunTJ::self_dov_enter_click_home("开同城群_红包");
        HongBaoQunTJ::cityis_click = 1;
    } else if (group == GROUP::LEVEL) {
        HongBaoQunTJ::self_dov_enter_click_home("开闯关_红包");
        HongBaoQunTJ::is_click = 1;
    }
}

}  // namespace

void ShowHongBaoPanel::OnStart() {
    butOpen->onClick.Set({this, &ShowHongBaoPanel::OnOpenPressed});
    butClose->onClick.Set({this, &ShowHongBaoPanel::OnClosePressed});
}

void ShowHongBaoPanel::Show(Listener<> onOpened, const PanelData& data) {
    UIBase::Show(onOpened, data);
    CloseSettings();
    group = data.group;
    if (IsChatGroup(group)) wcNameConfig = data.sender;
    // Kept for Open, so closing the envelope or leaving the advert unrewarded does not run it.
    action = std::move(onOpened);
    ReportShown(group);
    ShowOrigin();
    // Open hides this button and starts the animation, so both are put back for the next envelope.
    butOpen->GetNode().SetActive(true);
    advertMark->SetActive(group != GROUP::NEWPERSON);
    animator->SetActive(false);
    butClose->GetNode().SetActive(false);
    // Without this, a panel shown at 0 s and again at 2 s would let the first timer reveal the
    // close button at 3 s, instead of at 5 s.
    _closeDelay.Cancel();
    // Unscaled time keeps the delay at three real seconds even if the game's time is slowed or
    // stopped.
    _closeDelay = After(CloseDelay, {this, &ShowHongBaoPanel::AllowClosing}, TimeBase::Unscaled);
}

void ShowHongBaoPanel::ShowOrigin() {
    const bool hasSender = IsChatGroup(group);
    title->GetNode().SetActive(hasSender);
    LevelText->GetNode().SetActive(!hasSender);
    icon->overrideSprite = hasSender ? wcNameConfig.icon() : Sprite();
    if (hasSender) title->SetText(wcNameConfig.name + "的红包");
    if (group == GROUP::LEVEL) LevelText->SetText("过关红包");
    if (group == GROUP::NEWPERSON) LevelText->SetText("新人红包");
}

void ShowHongBaoPanel::AllowClosing() {
    // The first run leads through the free envelope; one that costs an advert can always be refused.
    const bool isFirstRun = group == GROUP::NEWPERSON && HongBaoConfigData::getIsBackHome();
    butClose->GetNode().SetActive(!isFirstRun);
}

void ShowHongBaoPanel::OnOpenPressed() {
    if (group == GROUP::NEWPERSON) {
        Open();
        HongBaoQunTJ::setGuide("fst_play2_finish");
        return;
    }
    const auto onAdvert = [this](bool rewarded) {
        // Without a reward nothing changes: the envelope stays closed and the button can be
        // pressed again.
        if (rewarded) Open();
    };
    Zt::ADManager::Instance().OpenAd(PlacementOf(group), {this, onAdvert});
}

void ShowHongBaoPanel::Open() {
    butOpen->GetNode().SetActive(false);
    animator->SetActive(true);
    // Closing now would let another envelope take this one's place before it has paid.
    _closeDelay.Cancel();
    butClose->GetNode().SetActive(false);
    // Runs as soon as the envelope is earned, ahead of the one-second animation and the next
    // panel.
    action();
    ReportOpened(group);
    After(OpeningSeconds, {this, &ShowHongBaoPanel::HandOver}, TimeBase::Unscaled);
}

void ShowHongBaoPanel::HandOver() {
    Hide();
    const bool leavesChat = IsChatGroup(group) || group == GROUP::NEWPERSON;
    // While the back-home flag is set, opening a chat or newcomer envelope also closes the chat. A
    // level envelope leaves ChatPanel alone.
    if (leavesChat && HongBaoConfigData::getIsBackHome()) UIManager::Inst->Hide<ChatPanel>();
    UIManager::Inst->Show<GetHongBaoPanel>({}, {.group = group, .sender = wcNameConfig});
    // Hides only the bottom bar; the withdraw entry has its own signal and keeps its state.
    MainPanel::EventButDown(false);
}

void ShowHongBaoPanel::OnClosePressed() {
    Hide();
    // No listener is passed, so how this advert ends has no effect on the envelope, which is
    // already hidden.
    Zt::ADManager::Instance().OpenAd("game_out");
    if (group == GROUP::LEVEL) YuansHTPanel::SetYuans(true);
}

}  // namespace QMTOOL
