/*
 * Joins the layers at startup by handing each port its implementation; the framework's is defined
 * here and forwards to the tool manager and the HUD.
 */
#include "app/ports.h"

#include "cash_ui/cash_ports.h"
#include "engine/scene/find.h"
#include "framework/port.h"
#include "game/hud/ui_progress_handler.h"
#include "game/port.h"
#include "services/port.h"
#include "services/sdk/tool_manager.h"

namespace {

class FrameworkWiring : public FrameworkPort {
    void ShockPhone() override { Qm::ToolManager::Instance().ShockPhone(); }

    std::optional<int> HudLevel() override {
        const Ref<UIProgressHandler> hud = Find<UIProgressHandler>();
        // Without a handler the answer is `nullopt`, which a caller can tell from level 0.
        return hud ? std::optional(hud->CurrentLevel()) : std::nullopt;
    }
};

}  // namespace

void ConnectPorts() {
    // Static, so that the object handed to the port outlives this call.
    static FrameworkWiring framework;
    FrameworkPort::Connect(framework);
    ServicesPort::Connect(CashServicesPort());
    GamePort::Connect(CashGamePort());
}
