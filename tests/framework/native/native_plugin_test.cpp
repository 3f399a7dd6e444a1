/*
 * Checks the haptic pulses, the on/off switch and the screen scale of the native plugin. The
 * fixture plays both the framework port and the phone, so a plugin call ends up here as a counted
 * vibration or as a method name to answer.
 */
#include "framework/native/native_plugin.h"

#include <thread>

#include "engine/platform/phone.h"
#include "framework/native/editor_native.h"
#include "framework/port.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;
using Ferrobin::Native::NativePlugin;
using enum NativePlugin::HapticImpactFeedback;
using enum NativePlugin::HapticNotificationFeedback;

namespace {

class NativePluginTest : public EngineTest, FrameworkPort, IPhone {
protected:
    NativePluginTest() {
        FrameworkPort::Connect(*this);
        Phone::Connect(this);
    }
    // The phone is connected by pointer, so it must be disconnected before this fixture is gone.
    ~NativePluginTest() override { Phone::Connect(nullptr); }

    int vibrations = 0;
    float scaleFactor = 0;

private:
    void ShockPhone() override { ++vibrations; }
    PhoneValue Call(std::string_view method, const PhoneArguments&) override {
        return method == "getScreenScaleFactor" ? PhoneValue(scaleFactor) : PhoneValue();
    }
};

TEST_F(NativePluginTest, ImpactsAndSelectionsShareACooldownThatNotificationsIgnore) {
    // Taken before the impact that starts the cooldown, so the time measured cannot come out
    // shorter than the cooldown itself.
    const auto began = std::chrono::steady_clock::now();
    NativePlugin::HapticNotification(Success);
    NativePlugin::HapticImpact(Light);
    NativePlugin::HapticNotification(Error);
    EXPECT_EQ(vibrations, 3);

    // However slow the machine, the next pulse comes, and not before the cooldown is over.
    for (int tries = 0; tries < 2000 && vibrations == 3; ++tries) {
        // The tries, 2000 of at least 5 ms, end the loop if no pulse ever comes.
        std::this_thread::sleep_for(5ms);
        NativePlugin::HapticSelection();
    }
    EXPECT_EQ(vibrations, 4);
    EXPECT_GE(std::chrono::steady_clock::now() - began, 200ms);
}

TEST_F(NativePluginTest, SwitchedOffNothingIsTouchedAndNoCooldownBegins) {
    NativePlugin::isEnabled = false;
    NativePlugin::HapticImpact(Heavy);
    NativePlugin::HapticNotification(Warning);
    NativePlugin::HapticSelection();
    NativePlugin::HapticCancel();
    EXPECT_EQ(vibrations, 0);
    EXPECT_EQ(Logged("震动包"), 0);

    NativePlugin::isEnabled = true;
    // The impact made while switched off started no cooldown, or this one would be swallowed.
    NativePlugin::HapticImpact(Heavy);
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(Logged("震动包加载成功"), 1);
}

TEST_F(NativePluginTest, TheScaleFactorRoundsHalvesToEven) {
    // 2.5 and 3.5 are exact in binary and so true ties, which go to the even 2 and 4, while 1.49
    // goes to the nearer 1.
    for (const auto& [reported, rounded] : {std::pair(2.5f, 2), {3.5f, 4}, {1.49f, 1}}) {
        scaleFactor = reported;
        EXPECT_EQ(NativePlugin::GetScreenScaleFactor(), rounded);
    }
}

TEST_F(NativePluginTest, TheEditorsObjectLogsItsPulsesAndLeavesThePhoneAlone) {
    Ferrobin::Native::EditorNative editor;
    editor.HapticNotification(Success);
    editor.HapticSelection();
    editor.HapticImpact(Light);
    for (const char* line : {"震动1", "震动2", "震动3"}) EXPECT_EQ(Logged(line), 1) << line;
    EXPECT_EQ(vibrations, 0);
    EXPECT_FALSE(editor.HapticSupport());
}

}  // namespace
