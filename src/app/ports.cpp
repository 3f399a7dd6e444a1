#include "app/ports.h"

#include "framework/port.h"
#include "services/sdk/tool_manager.h"

namespace {

class FrameworkWiring : public FrameworkPort {
    void ShockPhone() override { Qm::ToolManager::Instance().ShockPhone(); }
};

}  // namespace

void ConnectPorts() {
    static FrameworkWiring framework;
    FrameworkPort::Connect(framework);
}
