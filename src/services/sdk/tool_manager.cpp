/*
 * Asks the phone by method name to vibrate or to close the application.
 */
#include "services/sdk/tool_manager.h"

#include "engine/platform/phone.h"

namespace Qm {

void ToolManager::ShockPhone() {
    Phone::Call("shockPhone");
}

void ToolManager::ApplicationExit() {
    Phone::Call("applicationExit");
}

}  // namespace Qm
