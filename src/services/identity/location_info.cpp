/*
 * Reads the geolocation reply, a nest of JSON objects, into plain structs. `FromJson` takes the
 * outer fields and `ReadContent` the address details and the point. A missing part leaves its
 * defaults, but a wrong type anywhere throws through both readers to `TryReadJson`, which then
 * gives nothing.
 */
#include "services/identity/location_info.h"

#include "services/json_record.h"

namespace {

LocationContent ReadContent(const JsonRecord& record) {
    LocationContent content;
    record.Read("address", content.address);
    if (const std::optional<JsonRecord> detail = record.Object("address_detail")) {
        LocationAddressDetail& address = content.address_detail;
        detail->Read("city", address.city);
        detail->Read("city_code", address.city_code);
        detail->Read("district", address.district);
        detail->Read("province", address.province);
        detail->Read("street", address.street);
        detail->Read("street_number", address.street_number);
    }
    if (const std::optional<JsonRecord> point = record.Object("point")) {
        // The coordinates have to be JSON strings: a number here would lose the whole reply, the
        // city included.
        point->Read("x", content.point.x);
        point->Read("y", content.point.y);
    }
    return content;
}

}  // namespace

std::optional<LocationInfo> LocationInfo::FromJson(std::string_view text) {
    return TryReadJson(text, [](const JsonRecord& record) {
        LocationInfo info;
        record.Read("address", info.address);
        record.Read("status", info.status);
        if (const std::optional<JsonRecord> content = record.Object("content"))
            info.content = ReadContent(*content);
        return info;
    });
}
