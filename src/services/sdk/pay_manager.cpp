/*
 * Forwards exit and more-games requests to the phone by method name; only the exit-support query
 * returns an answer.
 */
#include "services/sdk/pay_manager.h"

#include "engine/platform/phone.h"

namespace Qm {

bool PayManager::IsSupportExit() {
    return Phone::Ask<bool>("isSupportExit");
}

void PayManager::OpenExitGame() {
    Phone::Call("openExitGame");
}

void PayManager::OpenMoreGame() {
    Phone::Call("openMoreGame");
}

}  // namespace Qm
