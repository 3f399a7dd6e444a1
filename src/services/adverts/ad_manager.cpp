/*
 * Wraps the SDK's adverts in analytics reports and a stored count of watched videos. A rewarded
 * request closes the native slot, then is either granted at once in debug mode or passed to the
 * SDK if an advert is ready. The SDK's result comes back through ResultHandler, which does the
 * bookkeeping before it tells the caller.
 */
#include "services/adverts/ad_manager.h"

#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/outlet.h"
#include "services/analytics/tj.h"
#include "services/port.h"
#include "services/sdk/ad_manager.h"
#include "services/stores/carvella_save.h"
#include "services/stores/game_data.h"

namespace Zt {
namespace {

constexpr int DebugEcpm = 10000;

struct VideoStep {
    int number;
    const char* eventId;
};
constexpr VideoStep Offered{1, "onVideoShow"};
constexpr VideoStep Started{2, "onVideoPlay"};
constexpr VideoStep Ended{3, "onVideoFinish"};
constexpr VideoStep Rewarded{4, "onVideoCompleted"};

// Each step goes to both hubs, by number to one and by event id to the other, where "mission_tkvo"
// is labelled "pvrk_AD_mission_tkvo".
void Report(VideoStep step, const std::string& name) {
    TJ::inst().Video(name, step.number);
    Analytics::Send(step.eventId, "pvrk_AD_" + name);
}

// Reports no steps, and stores the debug value whatever the name, while a real advert stores its
// value for one name only.
void GrantWithoutAdvert(const std::string& name, const Listener<bool>& callback) {
    Log::Info("debug:{0}", name);
    callback(true);
    CarvellaSave::Add(SaveName::VIDEOTRUE, 1);
    GameData::SetInt(Analytics::MissionEcpmKey, DebugEcpm);
    Log::Info("debug+EcpmMission_tkvo:{0}", DebugEcpm);
}

/// The books are kept even when the screen that asked has gone meanwhile.
Qm::ADManager::ADCallback ResultHandler(const std::string& name, const Listener<bool>& callback) {
    // Noted now, because the listener may test empty once its screen has gone. A request made
    // without a callback adds nothing to the count.
    const bool countsAsWatched = static_cast<bool>(callback);
    const auto handler = [name, callback, countsAsWatched](Qm::ADResult result, const Qm::ADParam& param) {
        const bool completed = result == Qm::ADResult::Success;
        Report(Ended, name);
        if (completed) Report(Rewarded, name);
        if (completed && countsAsWatched) CarvellaSave::Add(SaveName::VIDEOTRUE, 1);
        // Stored whether or not the advert was watched to the end.
        if (name == "mission_tkvo") {
            Log::Info("AD返回的ECPM值：{0}", param.GetEcpm());
            GameData::SetInt(Analytics::MissionEcpmKey, param.GetEcpm());
        }
        callback(completed);
    };
    // Owned by the process, not by the screen, so the result is still handled after the screen
    // closes.
    return {Owner::Process(), handler};
}

}  // namespace

ADManager& ADManager::Instance() {
    static ADManager manager;
    return manager;
}

void ADManager::OpenAd(const std::string& name, Listener<bool> callback) {
    YuansHTPanel::SetYuans(false);
    // A request without a callback has nothing to grant, so it takes the normal path even in debug
    // mode.
    if (callback && ServicesPort::Get().IsAdDebug()) {
        GrantWithoutAdvert(name, callback);
        return;
    }
    Report(Started, name);
    if (IsAdReady(name)) {
        Qm::ADManager::Instance().OpenAd(name, ResultHandler(name, callback));
    } else if (callback) {
        ServicesPort::Get().ShowToast("广告准备中");
    }
}

// Skips the readiness check and reports no steps.
void ADManager::OpenAd(const std::string& name) {
    Qm::ADManager::Instance().OpenAd(name);
}

bool ADManager::IsAdReady(const std::string& name) {
    Report(Offered, name);
    const bool debug = ServicesPort::Get().IsAdDebug();
    const bool ready = Qm::ADManager::Instance().IsAdReady(name);
    Log::Info("IsAdDebug{0}----QMAD:{1}", debug, ready);
    // Debug mode counts as ready even when the SDK has no advert.
    return debug || ready;
}

}  // namespace Zt
