#pragma once

#include <string>

#include "engine/platform/phone.h"

// The managers' platform side: the activity's method names and the order of their arguments, which the SDK
// fixes. Callbacks, replies and everything else that is the same on any platform stay with the managers.

namespace Qm {

class AndroidImplementation {
public:
    /// Warns when there is no activity: calls then do nothing and give empty results.
    void init() const;

protected:
    using Text = const std::string&;
};

class CoreAndroid : public AndroidImplementation {
public:
    std::string GetChannel() const { return Phone::Ask<std::string>("getChannel"); }
    std::string GetPrjid() const { return Phone::Ask<std::string>("getPrjid"); }
    std::string GetLsn() const { return Phone::Ask<std::string>("getLsn"); }
    std::string GetAppid() const { return Phone::Ask<std::string>("getAppid"); }
    std::string GetImei() const { return Phone::Ask<std::string>("getImei"); }
    std::string GetPackageName() const { return Phone::Ask<std::string>("getPkgName"); }
    std::string GetAppName() const { return Phone::Ask<std::string>("getAppName"); }

    void OpenPrivacyPolicy() const { Phone::Call("openPrivacyPolicy"); }
    void OpenUserAgreementByWeb() const { Phone::Call("openUserAgreementByWeb"); }
    void OpenUserAgreementNoCompany() const { Phone::Call("openUserAgreementNoCompany"); }
    void OpenFeedback() const { Phone::Call("openFeedback"); }
    void OpenActivityWeb(Text url, Text title) const { Phone::Call("openActivityWeb", {url, title}); }
};

class ADAndroid : public AndroidImplementation {
public:
    void OpenAd(Text placement) const { Phone::Call("openAd", {placement}); }
    void CloseAd(Text placement) const { Phone::Call("closeAd", {placement}); }
    bool IsAdReady(Text placement) const { return Phone::Ask<bool>("isAdReady", {placement}); }
    bool IsAdBeOpenInLevel(Text placement, int level) const {
        return Phone::Ask<bool>("isAdBeOpenInLevel", {placement, level});
    }
    /// Screen pixels from the top left.
    void OpenYsAd(Text placement, int width, int height, int x, int y) const {
        Phone::Call("openYsAd", {placement, width, height, x, y});
    }
};

class TjAndroid : public AndroidImplementation {
public:
    void TJCustomEvent(Text id) const { Phone::Call("TJCustomEvent", {id}); }
    void TJCustomEvent(Text id, Text label) const { Phone::Call("TJCustomEvent", {id, label}); }
    void TJCustomEvent(Text id, const PhoneMap& map) const { Phone::Call("TJCustomEvent", {id, map}); }

    void StartLevel(Text level) const { Phone::Call("startLevel", {level}); }
    void FinishLevel(Text level, Text score) const { Phone::Call("finishLevel", {level, score}); }
    void FailLevel(Text level, Text score) const { Phone::Call("failLevel", {level, score}); }
};

class SocialAndroid : public AndroidImplementation {
public:
    void Login(int platformCode) const { Phone::Call("login", {platformCode}); }
    void GetUserInfo(int platformCode) const { Phone::Call("getUserInfo", {platformCode}); }
};

class NetCashAndroid : public AndroidImplementation {
public:
    void NetCashLogin() const { Phone::Call("netCashLogin"); }
};

class PayAndroid : public AndroidImplementation {
public:
    bool IsSupportExit() const { return Phone::Ask<bool>("isSupportExit"); }
    void OpenExitGame() const { Phone::Call("openExitGame"); }
    void OpenMoreGame() const { Phone::Call("openMoreGame"); }
};

class ToolAndroid : public AndroidImplementation {
public:
    void ShockPhone() const { Phone::Call("shockPhone"); }
    void ApplicationExit() const { Phone::Call("applicationExit"); }
};

}  // namespace Qm
