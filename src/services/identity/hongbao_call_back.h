#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Marks the user as old in the frame after a withdrawal configuration has arrived.
class HongBaoCallBack : public Component {
public:
    /// Raised by the screens that asked for the configuration.
    static inline Signal<> hongBaoCallBack;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void CallBack() { IsState = false; }

    /// False while a signal waits to be handled.
    bool IsState = true;
};
