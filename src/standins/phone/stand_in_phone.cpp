/*
 * Answers the calls that come over the phone bridge in place of a device. Each call is recorded in
 * a bounded list and then handed to the inner class, which starts the method's effect and returns
 * an answer looked up by name. Results such as a watched advert or a login travel separately, as
 * text sent through Phone::Reply, either when a dialog closes or straight from the call, as the
 * options decide.
 */
#include "standins/phone/stand_in_phone.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/platform/application.h"
#include "standins/phone/answers.h"
#include "standins/phone/dialog_queue.h"
#include "standins/phone/dialog_texts.h"
#include "standins/phone/overlays.h"

namespace {

constexpr std::size_t MaxCallsKept = 4096;
constexpr std::string_view BannerPlacement = "banner";
constexpr int Ecpm = 35;
constexpr const char* CashAccount =
    R"({"code":200,"message":"","data":{"redTicket":0,"apiToken":"made-up-api-token","isNew":"1","userid":"10203040"}})";

/// The floating envelope's is the one without the suffix.
bool IsRewarded(std::string_view placement) {
    return placement.ends_with("_tkvo") || placement == "qhb";
}

template <class T>
T Argument(const PhoneArguments& arguments, std::size_t index) {
    // A missing argument reads as an empty string or 0, so short calls need no check of their own.
    return index < arguments.size() ? Phone::As<T>(arguments[index]) : T();
}

/// From a width, a height and a corner measured down from the top of the screen.
Rect NativeAdvertArea(const PhoneArguments& arguments) {
    const Vec2 size{Argument<int>(arguments, 1), Argument<int>(arguments, 2)};
    // Turns the distance from the top into one from the bottom: on a height of 1280, an advert 200
    // high and 100 down gets y = 980.
    const Vec2 corner{Argument<int>(arguments, 3), Screen::Height() - Argument<int>(arguments, 4) - size.y};
    return {corner, corner + size};
}

}  // namespace

class StandInPhone::Sdk : public Tracked {
public:
    explicit Sdk(PhoneOptions options) : _options(std::move(options)), _answers(_options) {}

    PhoneValue Call(std::string_view method, const PhoneArguments& arguments) {
        const auto text = [&arguments](std::size_t index) { return Argument<std::string>(arguments, index); };
        // The tests are independent, and whatever they start, the answer is still looked up at the
        // end.
        if (method == "openAd") OpenAdvert(text(0));
        if (method == "openYsAd") OpenNativeAdvert(text(0), NativeAdvertArea(arguments));
        if (method == "closeAd") CloseAdvert(text(0));
        if (method == "login") LogIn();
        if (method == "getUserInfo") SendUserInfo();
        if (method == "netCashLogin") SendCashAccount();
        if (method == "showToast") Replace(_toast, PhoneOverlays::ShowToast(text(0)));
        if (method == "openExitGame") _dialogs.Add(DialogTexts::Exit(), {this, &Sdk::FinishExit});
        if (method == "applicationExit") Application::Quit();
        if (method == "openActivityWeb") _dialogs.Add(DialogTexts::WebPage(text(1)));
        if (const std::optional<DialogText> page = DialogTexts::PageOpenedBy(method)) _dialogs.Add(*page);
        return _answers.To(method);
    }

private:
    // Keeps at most one overlay in a slot; a null successor just clears it.
    static void Replace(Ref<Node>& overlay, Ref<Node> successor) {
        if (overlay) overlay->Destroy();
        overlay = successor;
    }

    void OpenAdvert(const std::string& placement) {
        // The banner asks nothing of the player, so it shows under every policy but None and sends
        // no reply.
        if (placement == BannerPlacement) {
            if (_options.adverts != AdvertPolicy::None)
                Replace(_adverts[placement], PhoneOverlays::ShowBanner());
        } else if (_options.adverts == AdvertPolicy::Ask) {
            const bool rewarded = IsRewarded(placement);
            // The placement is captured by value because the listener runs after this call has
            // returned.
            _dialogs.Add(rewarded ? DialogTexts::RewardedAdvert() : DialogTexts::PlainAdvert(),
                         {this, [this, placement](bool watched) { FinishAdvert(placement, watched); }});
        } else {
            // Skip and None both report the advert as not watched.
            FinishAdvert(placement, _options.adverts == AdvertPolicy::Reward);
        }
    }

    void FinishAdvert(const std::string& placement, bool watched) {
        const char* kind = IsRewarded(placement) ? "video" : "interstitial";
        // The first advert, "qhb" watched to the end, gives "qhb#true#35#1#standin#video#1". The
        // last number also rises for adverts that were not watched.
        Phone::Reply("ADManager", "VideoCallBack",
                     Format("{0}#{1}#{2}#1#standin#{3}#{4}", placement, watched ? "true" : "false", Ecpm,
                            kind, ++_advertsShown));
    }

    void OpenNativeAdvert(const std::string& placement, const Rect& area) {
        // A call that gives no width or height has an empty area and shows nothing.
        if (_options.adverts == AdvertPolicy::None || area.IsEmpty()) return;
        Replace(_adverts[placement], PhoneOverlays::ShowNativeAdvert(area));
    }

    void CloseAdvert(const std::string& placement) { Replace(_adverts[placement], nullptr); }

    void LogIn() {
        if (_options.login == LoginPolicy::Ask) {
            _dialogs.Add(DialogTexts::Login(), {this, &Sdk::FinishLogin});
        } else {
            FinishLogin(_options.login == LoginPolicy::Accept);
        }
    }

    void FinishLogin(bool accepted) {
        // Set before the reply, so that a receiver asking for the user info finds the new state.
        _loggedIn = accepted;
        Phone::Reply("SocialManager", "LoginCallBack", accepted ? "true" : "false");
    }

    void SendUserInfo() const {
        const nlohmann::ordered_json user{{"openid", "made-up-open-id"},
                                          {"accesstoken", "made-up-access-token"},
                                          {"nickname", "模拟玩家"},
                                          {"headimgUrl", _options.avatarUrl}};
        // Without a login the part before the separator is empty.
        Phone::Reply("SocialManager", "GetUserInfoCallBack", _loggedIn ? user.dump() + "#true" : "#false");
    }

    static void SendCashAccount() {
        Phone::Reply("NetCashManager", "GetNetCashInfoCallBack", Format("0#guest_login#{0}", CashAccount));
    }

    void FinishExit(bool accepted) {
        if (accepted) Application::Quit();
    }

    // Must stay declared before _answers and _loggedIn, which are initialised from it.
    const PhoneOptions _options;
    const PhoneAnswers _answers;
    DialogQueue _dialogs;
    /// The banner and the native adverts, by placement.
    std::map<std::string, Ref<Node>> _adverts;
    Ref<Node> _toast;
    int _advertsShown = 0;
    // Under Accept the player counts as logged in before any login call; Ask and Refuse start
    // logged out.
    bool _loggedIn = _options.login == LoginPolicy::Accept;
};

StandInPhone::StandInPhone(PhoneOptions options) : _sdk(std::make_unique<Sdk>(std::move(options))) {
    // Connected last, when _sdk already exists to take a call.
    Phone::Connect(this);
}

StandInPhone::~StandInPhone() {
    Phone::Connect(nullptr);
}

PhoneValue StandInPhone::Call(std::string_view method, const PhoneArguments& arguments) {
    // At 4096 calls the oldest makes room, so a long run without TakeCalls does not grow the list.
    if (_calls.size() == MaxCallsKept) _calls.pop_front();
    _calls.push_back({std::string(method), arguments});
    return _sdk->Call(method, arguments);
}

std::vector<PhoneCall> StandInPhone::TakeCalls() {
    // The exchange leaves an empty list, so no call is returned twice.
    const std::deque<PhoneCall> calls = std::exchange(_calls, {});
    return {calls.begin(), calls.end()};
}
