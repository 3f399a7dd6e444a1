#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/screen.h"
#include "standins/phone/stand_in_phone.h"

/// Between the engine's pixels, from the bottom left, and a script's, from the top left.
inline Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

nlohmann::ordered_json ScreenReport();
nlohmann::ordered_json StateReport();
nlohmann::ordered_json CallsReport(const std::vector<PhoneCall>& calls);
