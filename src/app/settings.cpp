/*
 * Turns the JSON settings file into a `Settings` value and fills its gaps. `Load` starts from
 * defaults, lets `ReadServices` and `ReadPhone` overwrite what the file names, and reports a bad
 * value through the field it came from. An absent host or URL stays empty, and that emptiness is
 * what `FallBackOn` later looks for, so it has to run after `Load`.
 */
#include "app/settings.h"

#include <algorithm>
#include <random>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/platform/digest.h"
#include "engine/platform/files.h"
#include "engine/platform/json_field.h"
#include "standins/backend/backend.h"

namespace {

constexpr std::size_t RequestSaltLength = 8;
constexpr std::size_t ReplySaltLength = 7;

// An absent field leaves `choice` at its default. Otherwise the names are tried in order, and a
// value that matches none fails with the full list.
template <class Choice>
void ReadChoice(const JsonField& parent, std::string_view key, Choice& choice,
                std::initializer_list<std::pair<std::string_view, Choice>> names) {
    const std::optional<JsonField> field = parent.Find(key);
    if (!field) return;
    std::string allowed;
    for (const auto& [name, value] : names) {
        // Assigned before the comparison, so on a match it already holds the right value and the
        // function can simply return.
        choice = value;
        if (field->As<std::string>() == name) return;
        // The first name goes in bare and later ones after a comma, as in "ask, reward, skip,
        // none".
        allowed += Format(allowed.empty() ? "{0}" : ", {0}", name);
    }
    field->Fail("must be one of " + allowed);
}

std::string AsUrl(const JsonField& field) {
    std::string url = field.As<std::string>();
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        field.Fail("must begin with http:// or https://");
    return url;
}

// An absent field gives an empty string. One trailing slash is dropped, so "/api/" at the end
// becomes "/api", while a double slash would keep one.
std::string ReadUrl(const JsonField& parent, std::string_view key) {
    const std::optional<JsonField> field = parent.Find(key);
    std::string url = field ? AsUrl(*field) : "";
    if (url.ends_with('/')) url.pop_back();
    return url;
}

std::string ReadHost(const JsonField& server, std::string_view key) {
    const std::optional<JsonField> field = server.Find(key);
    if (!field) return "";
    std::string host = field->As<std::string>();
    // A slash is refused, so neither a scheme nor a path can be part of the host.
    if (host.empty() || host.find_first_of("/?#@ ") != std::string::npos)
        field->Fail("must be host or host:port");
    // `Load` has filled both salts with random text, so a missing one would go unnoticed; a
    // configured host must therefore bring its own pair.
    if (!server.Find("requestSalt") || !server.Find("replySalt"))
        field->Fail("needs both requestSalt and replySalt");
    return host;
}

// The salt passed in sets the rule: its present length is the length required, and it stays as it
// is when the field is absent. An 8-character default thus accepts just 8 characters.
void ReadSalt(const JsonField& server, std::string_view key, std::string& salt) {
    const std::size_t length = salt.size();
    salt = server.Get(key, salt);
    if (salt.size() != length) server[key].Fail(Format("must be {0} characters long", length));
}

// Digests a number from the random device and cuts the text to `length`.
std::string ThrowawaySalt(std::size_t length) {
    return Digest::Md5(ToText(std::random_device()())).substr(0, length);
}

void ReadServices(const JsonField& root, ServiceSettings& services) {
    if (const auto server = root.Find("rewardServer")) {
        server->AllowOnly({"productionHost", "testHost", "requestSalt", "replySalt"});
        services.productionHost.address = ReadHost(*server, "productionHost");
        services.testHost.address = ReadHost(*server, "testHost");
        ReadSalt(*server, "requestSalt", services.requestSalt);
        ReadSalt(*server, "replySalt", services.replySalt);
    }
    if (const auto sources = root.Find("dateSources")) {
        // The target array has a fixed size and `transform` checks no bounds, so `Items` is told
        // that size. `AsUrl` is used directly here, so a trailing slash is kept, unlike in
        // `ReadUrl`.
        std::ranges::transform(sources->Items(services.dateUrls.size()), services.dateUrls.begin(), AsUrl);
    }
    if (const auto geolocation = root.Find("geolocation")) {
        geolocation->AllowOnly({"url", "key"});
        services.geolocationUrl = ReadUrl(*geolocation, "url");
        services.geolocationKey = geolocation->Get<std::string>("key", "");
    }
    if (const auto codes = root.Find("redeemCodes")) {
        std::ranges::transform(codes->Items(services.redeemCodes.size()), services.redeemCodes.begin(),
                               &JsonField::As<std::string>);
    }
    services.helpUrl = ReadUrl(root, "helpUrl");
    services.debugProjectId = root.Get("debugProjectId", services.debugProjectId);
}

// The order of the tests decides the type: whatever counts as an int is taken as one before float
// is tried, so 3 stays an int. Anything left that is not text, such as a list, fails.
PhoneValue AsAnswer(const JsonField& field) {
    if (field.Is<bool>()) return field.As<bool>();
    if (field.Is<int>()) return field.As<int>();
    if (field.Is<float>()) return field.As<float>();
    if (!field.Is<std::string>()) field.Fail("must be a text, a number, true or false");
    return field.As<std::string>();
}

void ReadPhone(const JsonField& phone, Settings& settings) {
    phone.AllowOnly({"answers", "adverts", "login", "platform"});
    if (const auto answers = phone.Find("answers")) {
        // Set key by key, so answers already in the map survive unless the file names the same
        // method.
        for (const std::string& method : answers->Keys())
            settings.phone.answers[method] = AsAnswer((*answers)[method]);
    }
    ReadChoice(phone, "adverts", settings.phone.adverts,
               {{"ask", AdvertPolicy::Ask},
                {"reward", AdvertPolicy::Reward},
                {"skip", AdvertPolicy::Skip},
                {"none", AdvertPolicy::None}});
    ReadChoice(phone, "login", settings.phone.login,
               {{"ask", LoginPolicy::Ask}, {"accept", LoginPolicy::Accept}, {"refuse", LoginPolicy::Refuse}});
    ReadChoice(
        phone, "platform", settings.platform,
        {{"android", Platform::Android}, {"editor", Platform::Editor}, {"desktop", Platform::Desktop}});
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    // Both salts must be set before `ReadServices`, because `ReadSalt` takes the required lengths
    // from them. They also serve the early return for an empty path.
    settings.services.requestSalt = ThrowawaySalt(RequestSaltLength);
    settings.services.replySalt = ThrowawaySalt(ReplySaltLength);
    if (file.empty()) return settings;

    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw FatalError(Format("Cannot read the settings file {0}", file.string()));
    const JsonField root = JsonField::Parse(*text, file);
    root.AllowOnly({"rewardServer", "dateSources", "geolocation", "helpUrl", "consentUrl", "debugProjectId",
                    "redeemCodes", "phone"});
    ReadServices(root, settings.services);
    settings.consentUrl = ReadUrl(root, "consentUrl");
    if (const auto phone = root.Find("phone")) ReadPhone(*phone, settings);
    return settings;
}

void Settings::FallBackOn(const StandInBackend& backend) {
    for (RewardHost* host : {&services.productionHost, &services.testHost}) {
        if (host->address.empty()) *host = {.address = backend.Host(), .https = false};
    }
    if (services.dateUrls.front().empty())
        std::ranges::copy(backend.DateSources(), services.dateUrls.begin());
    if (services.geolocationUrl.empty()) services.geolocationUrl = backend.Url();
    if (services.helpUrl.empty()) services.helpUrl = backend.Url();
    if (consentUrl.empty()) consentUrl = backend.ConsentUrl();
    // Unconditional, since the file has no field for it.
    phone.avatarUrl = backend.AvatarUrl();
}
