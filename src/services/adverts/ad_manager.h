#pragma once

#include <string>

#include "engine/core/signal.h"

namespace Zt {

/// The game's adverts, with the analytics and the count of watched videos that go with them.
class ADManager {
public:
    static ADManager& Instance();

    /// A rewarded advert; the callback gets true when the reward is earned. When the advert is not ready
    /// a toast says so and the callback is never called.
    void OpenAd(const std::string& name, Listener<bool> callback);
    /// A plain advert.
    void OpenAd(const std::string& name);
    /// Every call counts as an offer in the analytics, so do not poll it.
    bool IsAdReady(const std::string& name);
};

}  // namespace Zt
