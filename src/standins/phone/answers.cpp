/*
 * Answers the phone's methods by name, from the configured answers first and the built-in ones
 * otherwise. The constructor checks each configured answer against the type of the built-in one,
 * so a lookup later needs no check.
 */
#include "standins/phone/answers.h"

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/platform/application.h"

namespace {

/// In density-independent pixels, as on most phones.
constexpr float ScreenWidth = 360;

PhoneValue OwnAnswer(std::string_view method, bool hasAdverts) {
    // Built once. The keys are views of literals, so they stay valid for the whole run.
    static const std::map<std::string_view, PhoneValue> fixed{
        {"getChannel", "standin_hongbao"},
        {"getPrjid", "100001"},
        {"getAppid", "20001"},
        {"getPkgName", "org.example.pulp"},
        {"getAppName", "Pulp"},
        {"GetCash", "1"},
        {"getPlomariData", ""},
        {"getRedPacket", 0.0f},
        {"LOGENABLED", true},
        {"ISWECHAT", false},
        {"ISADDEBUG", false},
        {"ISTIXIANDEBUG", false},
        {"isSupportExit", false},
    };
    if (const auto answer = fixed.find(method); answer != fixed.end()) return answer->second;
    if (method == "isAdReady" || method == "isAdBeOpenInLevel") return hasAdverts;
    // The two identifiers take characters 0 to 9 and 10 to 24 of the device id, so they share none
    // and stay tied to the same device.
    if (method == "getLsn") return Application::DeviceId().substr(0, 10);
    if (method == "getImei") return Application::DeviceId().substr(10, 15);
    if (method == "getScreenWidth") return Screen::Width();
    if (method == "getScreenHeight") return Screen::Height();
    // A screen 1080 pixels wide gives 1080 / 360 = 3.
    if (method == "getScreenScaleFactor" || method == "getDisplayDensity")
        return Screen::Size().x / ScreenWidth;
    return {};
}

const char* KindOf(const PhoneValue& value) {
    if (std::holds_alternative<std::string>(value)) return "a text";
    if (std::holds_alternative<bool>(value)) return "true or false";
    return std::holds_alternative<int>(value) ? "a whole number" : "a number";
}

}  // namespace

PhoneAnswers::PhoneAnswers(const PhoneOptions& options)
    : _given(options.answers), _hasAdverts(options.adverts != AdvertPolicy::None) {
    for (auto& [method, given] : _given) {
        const PhoneValue own = OwnAnswer(method, _hasAdverts);
        // A whole number is accepted where a fraction is expected: 2 for getRedPacket becomes 2.0.
        if (std::holds_alternative<float>(own) && std::holds_alternative<int>(given)) {
            given = static_cast<float>(std::get<int>(given));
        }
        // GetCash answers with a text, so a number or a flag given for it is refused. A method
        // without a built-in answer takes any type.
        if (!std::holds_alternative<std::monostate>(own) && own.index() != given.index()) {
            throw FatalError(Format("The setting phone.answers.{0} must be {1}.", method, KindOf(own)));
        }
    }
}

PhoneValue PhoneAnswers::To(std::string_view method) const {
    const auto given = _given.find(method);
    return given == _given.end() ? OwnAnswer(method, _hasAdverts) : given->second;
}
