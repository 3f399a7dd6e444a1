#pragma once

namespace Ferrobin::Native {

class INativeBase;

/// The phone's haptics and screen properties. Impacts and selections share a cooldown of 200 ms, so they
/// may be asked for as often as is convenient. Main thread only.
class NativePlugin {
public:
    enum class HapticNotificationFeedback { Success, Warning, Error };
    enum class HapticImpactFeedback { Light, Medium, Heavy };

    /// The player's haptics switch. The screen queries ignore it.
    static inline bool isEnabled = true;

    /// The platform object, made on first use and never replaced.
    static INativeBase& NativeBase();
    static void Initialize();

    static int GetScreenScaleFactor();
    static int GetScreenWidth();
    static int GetScreenHeight();

    static bool HapticSupport();
    static void HapticNotification(HapticNotificationFeedback type);
    static void HapticSelection();
    static void HapticImpact(HapticImpactFeedback type);
    static void HapticCancel();
};

}  // namespace Ferrobin::Native
