/*
 * Passes calls by method name to the phone, with or without a typed answer.
 */
#include "services/sdk/android_bridge.h"

#include <stdexcept>

#include "engine/platform/phone.h"

namespace Qm {

void AndroidBridge::OnSingletonInit() {
    if (!Phone::IsConnected()) throw std::runtime_error("AndroidManger curActivity is null !");
}

void AndroidBridge::CallFun(std::string_view method) {
    Phone::Call(method);
}

template <class Result>
Result AndroidBridge::CallFun(std::string_view method) {
    return Phone::Ask<Result>(method);
}

// The template's body is only in this source, so another `Result` type needs its own line here or
// fails to link.
template bool AndroidBridge::CallFun<bool>(std::string_view);
template float AndroidBridge::CallFun<float>(std::string_view);
template std::string AndroidBridge::CallFun<std::string>(std::string_view);

}  // namespace Qm
