/*
 * Records the time of each tap on a mobile platform and, once enough fall close together, calls
 * the Android bridge and then the canvas panels' handler.
 */
#include "game/devtools/debug_test.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/scene/find.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "services/sdk/android_bridge.h"

namespace {

constexpr std::size_t TapsNeeded = 3;
constexpr float WithinSeconds = 1;

}  // namespace

void DebugTest::CheckDebugTest() {
    Log::Info("The hidden test button was pressed");
    if (!Application::IsMobile()) {
        Log::Info("不是Android平台");
        return;
    }
    times.push_back(static_cast<float>(Time::Unscaled()));
    // Taps at 10.0, 10.4 and 10.9 span 0.9 seconds and pass; 10.0, 10.6 and 11.2 span 1.2 and
    // return. The size is tested first, as the unsigned index would otherwise wrap.
    if (times.size() < TapsNeeded || times.back() - times[times.size() - TapsNeeded] > WithinSeconds) return;

    Log::Info("1秒内容点击3次");
    Qm::AndroidBridge::Instance().CallFun("debugTest");
    Find<CanvasPanelsUIHandler>()->OpenHideSettingsPanel();
}
