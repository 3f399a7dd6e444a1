#pragma once

#include "framework/native/native_base.h"

namespace Ferrobin::Native {

struct HapticProfile {
    int milliseconds = 0;
    /// 1 to 255.
    int amplitude = 0;
};

/// Sends every pulse to the publisher's one phone vibration. The cooldown between impacts and selections
/// runs in real time and is shared by all instances.
class AndroidNative : public INativeBase {
public:
    void Initialize() override;
    /// Rounds halves to even.
    int GetScreenScaleFactor() override;
    int GetScreenWidth() override;
    int GetScreenHeight() override;
    void HapticNotification(NativePlugin::HapticNotificationFeedback type) override;
    void HapticSelection() override;
    void HapticImpact(NativePlugin::HapticImpactFeedback type) override;
    bool HapticSupport() override { return true; }
    void HapticCancel() override;

private:
    bool nativeHaptic = false;
    bool nativeScreenProperties = false;
};

}  // namespace Ferrobin::Native
