/*
 * Takes the date once a run from the "Date" header of web replies and shares it through file-level
 * state. `OnCreate` starts `Poll`, which asks the configured sources; `OnAnswer` passes the first
 * header it can parse to `Detect`, which stores the date and starts the work that waited for it.
 */
#include "services/date/time_manager1.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "services/chat/hongbao_config_data.h"
#include "services/port.h"
#include "services/reward/hongbao_data.h"
#include "services/settings.h"

namespace {

constexpr float PassSeconds = 6;
constexpr std::chrono::seconds RequestTimeout{5};

bool detected = false;

DateTime& datetimeStart() {
    // The first call fills in the device's time, so readers have a value before detection.
    static DateTime value = Clock::Now();
    return value;
}

void Detect(DateTime networkTime) {
    datetimeStart() = ServicesPort::Get().IsTiXianDebug() ? Clock::Today() : networkTime;
    Log::Info("真实时间：{0}", datetimeStart().IsoText());
    // A stored text that parses as a date is kept, so later runs do not move it.
    if (!DateTime::Parse(HongBaoConfigData::GetString(HONGBAOSAVEDATA::TIXIANTIME))) {
        HongBaoConfigData::SetString(HONGBAOSAVEDATA::TIXIANTIME, datetimeStart().DateText());
    }
    // Must come before `SendAmountToServer`, which returns at once while `hasDetectDateTime` is
    // false.
    detected = true;
    HongbaoData::SendAmountToServer();
    // Reading the count is what notices a new login day.
    HongBaoConfigData::GetLoginDay();
}

}  // namespace

bool TimeManager1::hasDetectDateTime() {
    return detected;
}

bool TimeManager1::TryGetTimeNow(DateTime& now) {
    now = datetimeStart();
    return detected;
}

bool TimeManager1::TryGetTimeToday(DateTime& today) {
    Log::Error("时间：{0}", datetimeStart().IsoText());
    today = datetimeStart().Date();
    return detected;
}

void TimeManager1::OnCreate() {
    if (detected) return;
    datetimeStart() = Clock::Now();
    StartRoutine(Poll());
}

Routine TimeManager1::Poll() {
    while (!detected) {
        // The sources of a pass are asked together, without waiting for one another.
        for (const std::string& url : ServiceSettings::Get().dateUrls) Ask(url);
        co_await Seconds(PassSeconds);
    }
}

void TimeManager1::Ask(const std::string& url) {
    Log::Info("getting datetime from url : {0}", url);
    Http::Send({.url = url, .timeout = RequestTimeout}, {this, &TimeManager1::OnAnswer});
}

void TimeManager1::OnAnswer(const HttpResponse& response) {
    Log::Info("isNetworkError:{0} isHttpError:{1}", response.IsNetworkError(), response.IsHttpError());
    if (!response.IsSuccess()) {
        Log::Info("{0}", response.error);
        return;
    }
    const std::string header = response.Header("Date").value_or("");
    Log::Info("txt:{0}", header);
    const std::optional<DateTime> universal = DateTime::ParseHttp(header);
    // Several sources may answer the same pass. Only the first answer counts, so the date stays
    // fixed and the work in `Detect` runs once.
    if (universal && !detected) Detect(Clock::ToLocal(*universal));
}
