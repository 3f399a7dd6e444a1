#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

struct HttpResponse;

/// The date by the network's clock, which the player cannot set. While it lives the component asks the
/// date sources every 6 s until one answers. The answer holds for the whole run and does not advance.
class TimeManager1 : public Component {
public:
    static bool hasDetectDateTime();
    // Each gives false, and a value of the device's clock, until the date is detected.
    static bool TryGetTimeNow(DateTime& now);
    static bool TryGetTimeToday(DateTime& today);

private:
    void OnCreate() override;
    Routine Poll();
    void Ask(const std::string& url);
    void OnAnswer(const HttpResponse& response);
};
