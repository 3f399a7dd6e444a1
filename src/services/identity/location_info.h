/*
 * Mirrors the nested objects of the geolocation reply, with defaults for whatever it leaves out.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The reply of the geolocation service.

struct LocationAddressDetail {
    // `HongBaoAPI::OnLocation` derives `CityName` from this field and stops when it is empty.
    std::string city;
    int city_code = 0;
    std::string district;
    std::string province;
    std::string street;
    std::string street_number;
};

struct LocationPoint {
    std::string x;
    std::string y;
};

struct LocationContent {
    std::string address;
    LocationAddressDetail address_detail;
    LocationPoint point;
};

struct LocationInfo {
    std::string address;
    LocationContent content;
    int status = 0;

    // Nothing for a damaged text; missing fields do not count as damage.
    static std::optional<LocationInfo> FromJson(std::string_view text);
};
