/*
 * Answers screen queries and plays haptics on Android. Initialize must run first: it looks up two
 * Java classes and sets the flags that the screen getters and HapticCancel test. Vibrations do not
 * depend on those flags, as they go through FrameworkPort. Selection and impact haptics share one
 * cooldown, while notifications bypass it.
 */
#include "framework/native/android_native.h"

#include <array>
#include <atomic>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/phone.h"
#include "engine/platform/worker_timer.h"
#include "framework/port.h"

namespace Ferrobin::Native {
namespace {

constexpr std::string_view HapticClass = "com.ferrobin.ferrobinnative.HapticActivityListener";
constexpr std::string_view ScreenClass = "com.ferrobin.ferrobinnative.ScreenPropertiesActivityListener";

// Indexed by the value of the feedback enum, so the entries must keep its order; at() throws for a
// value past 2.
constexpr std::array<HapticProfile, 3> notificationProfiles{{{10, 85}, {50, 170}, {100, 255}}};
constexpr std::array<HapticProfile, 3> impactProfiles{{{50, 10}, {100, 100}, {150, 255}}};
constexpr HapticProfile selectionProfile{1, 1};

class Cooldown {
public:
    static Cooldown& Shared() {
        static Cooldown cooldown;
        return cooldown;
    }

    /// False while the last one still runs.
    bool TryBegin() {
        // Tests and claims in one atomic step, so of two simultaneous calls only one passes. The
        // flag is cleared before the timer starts; in the other order, an early tick could be
        // overwritten and the flag would stay false.
        if (!cooldownCompleted.exchange(false, std::memory_order_acq_rel)) return false;
        cooldownTimer.Start();
        return true;
    }

private:
    static constexpr std::chrono::milliseconds Interval{200};

    /// On the timer's thread. It stops the timer first, so that it cannot stop the next cooldown.
    void cooldownTimer_Elapsed() {
        cooldownTimer.Stop();
        cooldownCompleted.store(true, std::memory_order_release);
    }

    std::atomic<bool> cooldownCompleted = true;
    // Declared after the flag, so it is destroyed before the flag that its callback writes.
    WorkerTimer cooldownTimer{Interval, [this] { cooldownTimer_Elapsed(); }};
};

/// The publisher's vibration has one length and one strength.
void Vibrate(const HapticProfile& /*profile*/) {
    Log::Error("Vibrate+++++++++++++++");
    FrameworkPort::Get().ShockPhone();
}

}  // namespace

void AndroidNative::Initialize() {
    nativeHaptic = Phone::HasClass(HapticClass);
    nativeScreenProperties = Phone::HasClass(ScreenClass);
    Log::Error(nativeHaptic ? "震动包加载成功" : "震动包加载失败");
}

int AndroidNative::GetScreenScaleFactor() {
    // Zero stands for an unknown screen when the Java class is absent. The scale is rounded to a
    // whole number: 2.625 gives 3.
    return nativeScreenProperties ? RoundToInt(Phone::Ask<float>("getScreenScaleFactor")) : 0;
}

int AndroidNative::GetScreenWidth() {
    return nativeScreenProperties ? Phone::Ask<int>("getScreenWidth") : 0;
}

int AndroidNative::GetScreenHeight() {
    return nativeScreenProperties ? Phone::Ask<int>("getScreenHeight") : 0;
}

void AndroidNative::HapticNotification(NativePlugin::HapticNotificationFeedback type) {
    // Neither waits for the cooldown nor starts one.
    Vibrate(notificationProfiles.at(static_cast<std::size_t>(type)));
}

void AndroidNative::HapticSelection() {
    // A selection within 200 ms of an accepted selection or impact is dropped, not queued.
    if (Cooldown::Shared().TryBegin()) Vibrate(selectionProfile);
}

void AndroidNative::HapticImpact(NativePlugin::HapticImpactFeedback type) {
    if (Cooldown::Shared().TryBegin()) Vibrate(impactProfiles.at(static_cast<std::size_t>(type)));
}

void AndroidNative::HapticCancel() {
    Log::Error("HapticCancel+++++++++++++++");
    if (nativeHaptic) Phone::Call("hapticCancel");
}

}  // namespace Ferrobin::Native
