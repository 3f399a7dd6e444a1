#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/platform/phone.h"
#include "services/sdk/ad_param.h"
#include "services/sdk/android.h"
#include "services/sdk/singleton.h"

class UiRect;

namespace Qm {

/// The SDK's adverts, by placement name. Screens mostly go through `Zt::ADManager`.
class ADManager : public Extend::MonoSingleton<ADManager, ADAndroid>, public IPhoneReceiver {
public:
    using ADCallback = Listener<ADResult, const ADParam&>;

    /// With a callback, the game's sound pauses until the advert ends. An advert that is not ready is
    /// reported at once.
    void OpenAd(const std::string& placement, ADCallback callback = {});
    bool IsAdReady(const std::string& placement);
    /// Whether the publisher wants this advert shown at this level.
    bool IsAdBeOpenInLevel(const std::string& placement, int level);
    /// Also gives up waiting for a native advert of this placement.
    void CloseAd(const std::string& placement);

    /// Has the SDK draw a native advert over the rectangle.
    void OpenYsAd(const UiRect& rectangle, const std::string& placement);
    /// The same once the advert is ready, which is asked every second.
    void OpenYsAdWhenReady(Ref<UiRect> rectangle, const std::string& placement);

private:
    struct WaitingAdvert {
        Ref<UiRect> rectangle;
        RoutineHandle routine;
    };

    void OnPhoneMessage(std::string_view method, const std::string& text) override;
    void VideoCallBack(const std::string& reply);
    Routine ExecuteWhenAdReady(Ref<UiRect> rectangle, std::string placement);

    std::map<std::string, Signal<ADResult, const ADParam&>> callFunDt;
    std::map<std::string, WaitingAdvert> ysEnumDics;
};

}  // namespace Qm
