/*
 * Wires up the quit dialog: one button ends the program, while the other two share Stay and differ
 * only in their log line.
 */
#include "cash_ui/kit/exit_panel.h"

#include "cash_ui/kit/ui_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "services/sdk/tool_manager.h"

namespace QMTOOL {

void ExitPanel::OnStart() {
    const auto quit = [] {
        Log::Info("退出游戏");
        Qm::ToolManager::Instance().ApplicationExit();
    };
    ButExit->onClick.Set({this, quit});
    ButContinue->onClick.Set({this, [this] { Stay("继续游戏"); }});
    ButClose->onClick.Set({this, [this] { Stay("关闭退出界面"); }});
}

void ExitPanel::Show(Listener<> action, const PanelData& data) {
    UIBase::Show(action, data);
    CloseSettings();
}

void ExitPanel::Stay(std::string_view logLine) {
    Log::Info(logLine);
    // Both ways of staying reset the manager's flag, so it does not remain set once the dialog is
    // gone.
    UIManager::Inst->SetIsQuit(false);
    Hide();
}

}  // namespace QMTOOL
