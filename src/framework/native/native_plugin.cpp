/*
 * Forwards static calls to one lazily made platform object. A haptic call passes through
 * `HapticSupport` first, so the player's switch or a platform without haptics turns it into a
 * no-op, while screen queries go straight through.
 */
#include "framework/native/native_plugin.h"

#include <memory>

#include "framework/native/android_native.h"

namespace Ferrobin::Native {

INativeBase& NativePlugin::NativeBase() {
    static std::unique_ptr<INativeBase> nativeBase;
    if (!nativeBase) {
        // Stored before `Initialize` runs, so a call back into `NativePlugin` from there finds
        // this object instead of making a second one.
        nativeBase = std::make_unique<AndroidNative>();
        nativeBase->Initialize();
    }
    return *nativeBase;
}

void NativePlugin::Initialize() {
    NativeBase();
}

int NativePlugin::GetScreenScaleFactor() {
    return NativeBase().GetScreenScaleFactor();
}

int NativePlugin::GetScreenWidth() {
    return NativeBase().GetScreenWidth();
}

int NativePlugin::GetScreenHeight() {
    return NativeBase().GetScreenHeight();
}

bool NativePlugin::HapticSupport() {
    return isEnabled && NativeBase().HapticSupport();
}

void NativePlugin::HapticNotification(HapticNotificationFeedback type) {
    if (HapticSupport()) NativeBase().HapticNotification(type);
}

void NativePlugin::HapticSelection() {
    if (HapticSupport()) NativeBase().HapticSelection();
}

void NativePlugin::HapticImpact(HapticImpactFeedback type) {
    if (HapticSupport()) NativeBase().HapticImpact(type);
}

void NativePlugin::HapticCancel() {
    if (HapticSupport()) NativeBase().HapticCancel();
}

}  // namespace Ferrobin::Native
