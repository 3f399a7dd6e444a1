/*
 * Keeps one kit root alive across scenes and opens its panels by their C++ type. The first root
 * builds the panels, records each under its dynamic type, and only then publishes itself and
 * starts the cash configuration. Show(), Hide() and AllHide() all work from that record, so a
 * panel added to the tree later is unknown to them.
 */
#include "cash_ui/kit/ui_manager.h"

#include <algorithm>

#include "cash_ui/guide/guide_manager.h"
#include "cash_ui/kit/exit_panel.h"
#include "cash_ui/kit/hongbao_animtor.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/news_panel.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/scene/find.h"
#include "game/knives/currency_handler.h"
#include "game/port.h"
#include "services/adverts/ad_manager.h"
#include "services/chat/hongbao_config_data.h"
#include "services/sdk/pay_manager.h"

namespace QMTOOL {
namespace {

/// With adverts in debug mode, a purse that holds less than this gets this much more.
constexpr int DebugCoins = 100000;

}  // namespace

// The panels must exist before the animator is looked up and the record is filled. InItStart()
// gets this root when both are ready. A later root leaves at the first test, so Inst goes on
// pointing to the first.
void UIManager::OnCreate() {
    if (HongBaoConfigData::IsStart) {
        GetNode().Destroy();
        return;
    }
    if (panels) Instantiate(panels, {.parent = GetNode()});
    hongBaoAnimator = GetNode().GetInChildren<HongBaoAnimtor>();
    RegisterPanels();
    Inst = this;
    GetNode().KeepAcrossScenes();
    Log::SetEnabled(IsLog());
    if (Getcash()) {
        HongBaoConfigData::InItConfig();
        HongBaoConfigData::InItStart(*this);
    }
    HongBaoConfigData::IsStart = true;
}

// The whole sum is added, not the difference: in debug mode a purse of 99,999 is given 100,000
// more, and one of 100,000 gets nothing.
void UIManager::OnStart() {
    const Ref<CurrencyHandler> coins = Find<CurrencyHandler>();
    if (IsAdDebug() && coins && coins->Balance() < DebugCoins) coins->AddCu(DebugCoins);
    Zt::ADManager::Instance().OpenAd("banner");
}

void UIManager::OnFrame() {
    if (Input::KeyReleased(Key::Escape)) OnBackKey();
}

void UIManager::OnBackKey() {
    // Without the kit, the game's own exit dialog answers.
    if (!IsKitInUse() || Guider::GuideManager::inst().isShowing()) return;
    if (Qm::PayManager::Instance().IsSupportExit()) {
        Qm::PayManager::Instance().OpenExitGame();
        return;
    }
    // Stops a second press from opening another advert and dialog until SetIsQuit(false) is
    // called. The exit through PayManager above does not touch this flag.
    if (_isQuit) return;
    Prefs::Save();
    Zt::ADManager::Instance().OpenAd("exit_game");
    _isQuit = true;
    Show<ExitPanel>();
}

void UIManager::RegisterPanels() {
    for (const Ref<UIBase>& panel : GetNode().GetAllInChildren<UIBase>()) {
        // Dereferencing gives the derived class, which is what Show<Panel>() looks for. Of two
        // panels with the same type the first in the hierarchy is kept, and the other is out of
        // reach of AllHide() too.
        const std::type_index type = typeid(*panel);
        if (PanelOf(type)) continue;
        Log::Info("添加:{0}", panel->Describe());
        DicUIPanel.emplace_back(type, panel);
    }
}

Ref<UIBase> UIManager::PanelOf(std::type_index type) const {
    const auto entry = std::ranges::find(DicUIPanel, type, [](const auto& pair) { return pair.first; });
    return entry == DicUIPanel.end() ? nullptr : entry->second;
}

// With no panel of that exact type the action is dropped without being run, so a caller must not
// count on it.
void UIManager::Show(std::type_index type, Listener<> action, const PanelData& data) {
    if (const Ref<UIBase> panel = PanelOf(type)) {
        panel->Show(std::move(action), data);
    } else {
        Log::Info("对应panel没添加");
    }
}

// Hides panels that are not shown as well, so an override of Hide() must bear being called without
// a Show() before it.
void UIManager::AllHide() {
    for (const auto& [type, panel] : DicUIPanel) panel->Hide();
}

void UIManager::OpenMainPanel() {
    Log::Info("进入游戏");
    Show<NewsPanel>();
    Show<MainPanel>();
}

void QmTool::StartQmTool() {
    if (!Find<UIManager>()) Instantiate(Templates::Named("UIManager"));
}

}  // namespace QMTOOL
