#include "app/ports.h"

#include "cash_ui/cash_ports.h"
#include "framework/port.h"
#include "game/port.h"
#include "services/port.h"
#include "services/sdk/tool_manager.h"

namespace {

class FrameworkWiring : public FrameworkPort {
    void ShockPhone() override { Qm::ToolManager::Instance().ShockPhone(); }
};

}  // namespace

void ConnectPorts() {
    static FrameworkWiring framework;
    FrameworkPort::Connect(framework);
    ServicesPort::Connect(CashServicesPort());
    GamePort::Connect(CashGamePort());
}
