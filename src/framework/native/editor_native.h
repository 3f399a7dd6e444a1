#pragma once

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "framework/native/native_base.h"

namespace Ferrobin::Native {

/// The platform object for an editor, where a pulse is only a line in the log.
class EditorNative : public INativeBase {
public:
    void Initialize() override {}
    int GetScreenScaleFactor() override { return 1; }
    int GetScreenWidth() override { return Screen::Width(); }
    int GetScreenHeight() override { return Screen::Height(); }
    void HapticNotification(NativePlugin::HapticNotificationFeedback) override { Log::Info("震动1"); }
    void HapticSelection() override { Log::Info("震动2"); }
    void HapticImpact(NativePlugin::HapticImpactFeedback) override { Log::Info("震动3"); }
    bool HapticSupport() override { return false; }
    void HapticCancel() override {}
};

}  // namespace Ferrobin::Native
