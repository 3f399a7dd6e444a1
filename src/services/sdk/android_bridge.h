#pragma once

#include <string>
#include <string_view>

#include "services/sdk/singleton.h"

namespace Qm {

/// Reads the activity's feature flags. Throws on first use when there is no activity, so code that also
/// runs on other platforms asks for the platform first.
class AndroidBridge : public Extend::Singleton<AndroidBridge> {
public:
    void CallFun(std::string_view method);
    /// `Result` is bool, float or std::string. Without an answer: false, 0 or the empty text.
    template <class Result>
    Result CallFun(std::string_view method);

private:
    friend Singleton;

    AndroidBridge() = default;
    void OnSingletonInit();
};

}  // namespace Qm
