/*
 * Answers the kit's switches from one of three sources: a fixed value in the editor, the Android
 * bridge on a mobile platform, and the type's default value elsewhere.
 */
#include "cash_ui/kit/ui_manager.h"
#include "engine/platform/application.h"
#include "services/sdk/android_bridge.h"

namespace QMTOOL {
namespace {

template <class Value>
Value Switch(std::string_view method, Value inEditor) {
    if (Application::IsEditor()) return inEditor;
    // Value() is false for a bool and an empty string for text.
    return Application::IsMobile() ? Qm::AndroidBridge::Instance().CallFun<Value>(method) : Value();
}

}  // namespace

bool UIManager::IsWeChat() {
    return Switch("ISWECHAT", false);
}

bool UIManager::IsAdDebug() {
    return Switch("ISADDEBUG", false);
}

bool UIManager::IsTiXianDebug() {
    return Switch("ISTIXIANDEBUG", true);
}

bool UIManager::IsLog() {
    return Switch("LOGENABLED", true);
}

std::string UIManager::getCash() {
    // In debug mode the amount is "1" and the bridge is not asked for GetCash.
    return IsTiXianDebug() ? "1" : Switch<std::string>("GetCash", "1");
}

}  // namespace QMTOOL
