#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/signal.h"
#include "engine/platform/phone.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "services/date/time_manager1.h"
#include "services/port.h"
#include "services/settings.h"
#include "support/canned_server.h"
#include "support/engine_test.h"

/// Records every call and answers from a table. It never replies by itself.
class SpyPhone : public IPhone {
public:
    std::map<std::string, PhoneValue> answers{
        {"getPrjid", "P1"},          {"getLsn", "L2"},    {"getAppid", "A3"},       {"getImei", "I4"},
        {"getPkgName", "test.pulp"}, {"isAdReady", true}, {"getChannel", "hongbao"}};
    std::vector<std::pair<std::string, PhoneArguments>> calls;

    PhoneValue Call(std::string_view method, const PhoneArguments& arguments) override {
        calls.emplace_back(method, arguments);
        return answers[std::string(method)];
    }

    std::vector<PhoneArguments> CallsTo(std::string_view method) const {
        std::vector<PhoneArguments> found;
        for (const auto& [name, arguments] : calls) {
            if (name == method) found.push_back(arguments);
        }
        return found;
    }

    /// The analytics events since last asked: "id", "id label" or "id key=value key=value", keys sorted.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const PhoneArguments& arguments : CallsTo("TJCustomEvent")) {
            std::string& event = events.emplace_back(std::get<std::string>(arguments.front()));
            if (arguments.size() == 1) continue;
            if (const auto* label = std::get_if<std::string>(&arguments.back())) event += " " + *label;
            for (const auto& [key, value] : Phone::As<PhoneMap>(arguments.back()))
                event += " " + key + "=" + value;
        }
        calls.clear();
        return events;
    }
};

/// Stands where the cash screens would.
struct SpyScreens : ServicesPort {
    std::vector<std::string> toasts;
    int coinEffects = 0, rewardSounds = 0, worldPosts = 0, cityPosts = 0, systemRedraws = 0;
    bool barHidden = false, kitHidden = false, cashOn = false, adDebug = false, tixianDebug = false;

    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
    void PlayCoinEffect() override { ++coinEffects; }
    void PlayRewardSound() override { ++rewardSounds; }
    void HideCashBar() override { barHidden = true; }
    void HideKit() override { kitHidden = true; }
    void WorldFeedPosted() override { ++worldPosts; }
    void CityFeedPosted() override { ++cityPosts; }
    void SystemMessagesChanged() override { ++systemRedraws; }
    bool IsCashOn() override { return cashOn; }
    bool IsAdDebug() override { return adDebug; }
    bool IsTiXianDebug() override { return tixianDebug; }
};

/// The services between a spy phone below and spy screens above.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        Phone::Connect(&phone);
        ServicesPort::Connect(screens);
        settings.requestSalt = "saltsalt";
        settings.replySalt = "pepper7";
        settings.geolocationKey = "0123456789abcdefGEOKEY0123456789";
    }
    ~ServicesTest() override {
        engine.reset();
        Phone::Connect(nullptr);
    }

    /// Has the phone reply, and runs the frame in which that arrives.
    void Reply(const std::string& manager, const std::string& method, const std::string& text) {
        Phone::Reply(manager, method, text);
        Step();
    }

    /// Lets the network date be detected, and the balance report that follows run its course.
    void DetectDate(const std::string& httpDate = "Tue, 03 Mar 2026 23:59:00 GMT") {
        const CannedServer source(CannedServer::Reply("", 200, "Date: " + httpDate + "\r\n"));
        settings.dateUrls.fill(source.Url());
        Node::Create("Date").Add<TimeManager1>();
        Step(2);
    }

    /// A listener that appends what it is given to `results`.
    template <class T>
    static Listener<T> Into(std::vector<T>& results) {
        return {Owner::Process(), [&results](T result) { results.push_back(result); }};
    }

    ServiceSettings& settings = ServiceSettings::Get();
    SpyPhone phone;
    SpyScreens screens;
};
