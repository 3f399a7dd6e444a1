/*
 * Splits the handling of a signal in two: `CallBack` only clears a flag, and the next `OnFrame`
 * does the work.
 */
#include "services/identity/hongbao_call_back.h"

#include "engine/core/log.h"
#include "services/port.h"
#include "services/reward/hongbao_msg.h"

void HongBaoCallBack::OnStart() {
    hongBaoCallBack.Add({this, &HongBaoCallBack::CallBack});
}

void HongBaoCallBack::OnFrame() {
    // Sets the flag again while testing it, so several signals before one frame are handled once.
    if (std::exchange(IsState, true)) return;
    Log::Info("设置老用户");
    HongBaoMsg::SetIsNewUser(false);
    ServicesPort::Get().SystemMessagesChanged();
}

void HongBaoCallBack::OnDestroy() {
    hongBaoCallBack.Remove({this, &HongBaoCallBack::CallBack});
}
