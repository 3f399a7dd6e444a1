/*
 * Keeps the static haptics and screen calls apart from the platform code: `NativePlugin` calls
 * these methods on the one object it owns, after running `Initialize` on it once.
 */
#pragma once

#include "framework/native/native_plugin.h"

namespace Ferrobin::Native {

/// One platform's side of `NativePlugin`.
class INativeBase {
public:
    // Virtual because the owner deletes the object through a pointer to this base.
    virtual ~INativeBase() = default;

    virtual void Initialize() = 0;
    virtual int GetScreenScaleFactor() = 0;
    virtual int GetScreenWidth() = 0;
    virtual int GetScreenHeight() = 0;
    virtual void HapticNotification(NativePlugin::HapticNotificationFeedback type) = 0;
    virtual void HapticSelection() = 0;
    virtual void HapticImpact(NativePlugin::HapticImpactFeedback type) = 0;
    virtual bool HapticSupport() = 0;
    virtual void HapticCancel() = 0;
};

}  // namespace Ferrobin::Native
