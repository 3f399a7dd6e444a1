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

constexpr std::array<HapticProfile, 3> NotificationProfiles{{{10, 85}, {50, 170}, {100, 255}}};
constexpr std::array<HapticProfile, 3> ImpactProfiles{{{50, 10}, {100, 100}, {150, 255}}};
constexpr HapticProfile SelectionProfile{1, 1};

class Cooldown {
public:
    static Cooldown& Shared() {
        static Cooldown cooldown;
        return cooldown;
    }

    /// False while the last one still runs.
    bool TryBegin() {
        if (!_cooldownCompleted.exchange(false, std::memory_order_acq_rel)) return false;
        _cooldownTimer.Start();
        return true;
    }

private:
    static constexpr std::chrono::milliseconds Interval{200};

    /// On the timer's thread. It stops the timer first, so that it cannot stop the next cooldown.
    void cooldownTimer_Elapsed() {
        _cooldownTimer.Stop();
        _cooldownCompleted.store(true, std::memory_order_release);
    }

    std::atomic<bool> _cooldownCompleted = true;
    WorkerTimer _cooldownTimer{Interval, [this] { cooldownTimer_Elapsed(); }};
};

/// The publisher's vibration has one length and one strength.
void Vibrate(const HapticProfile& /*profile*/) {
    Log::Error("Vibrate+++++++++++++++");
    FrameworkPort::Get().ShockPhone();
}

}  // namespace

void AndroidNative::Initialize() {
    _nativeHaptic = Phone::HasClass(HapticClass);
    _nativeScreenProperties = Phone::HasClass(ScreenClass);
    Log::Error(_nativeHaptic ? "震动包加载成功" : "震动包加载失败");
}

int AndroidNative::GetScreenScaleFactor() {
    return _nativeScreenProperties ? RoundToInt(Phone::Ask<float>("getScreenScaleFactor")) : 0;
}

int AndroidNative::GetScreenWidth() {
    return _nativeScreenProperties ? Phone::Ask<int>("getScreenWidth") : 0;
}

int AndroidNative::GetScreenHeight() {
    return _nativeScreenProperties ? Phone::Ask<int>("getScreenHeight") : 0;
}

void AndroidNative::HapticNotification(NativePlugin::HapticNotificationFeedback type) {
    Vibrate(NotificationProfiles.at(static_cast<std::size_t>(type)));
}

void AndroidNative::HapticSelection() {
    if (Cooldown::Shared().TryBegin()) Vibrate(SelectionProfile);
}

void AndroidNative::HapticImpact(NativePlugin::HapticImpactFeedback type) {
    if (Cooldown::Shared().TryBegin()) Vibrate(ImpactProfiles.at(static_cast<std::size_t>(type)));
}

void AndroidNative::HapticCancel() {
    Log::Error("HapticCancel+++++++++++++++");
    if (_nativeHaptic) Phone::Call("hapticCancel");
}

}  // namespace Ferrobin::Native
