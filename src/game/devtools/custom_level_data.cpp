/*
 * Turns a custom level into JSON and back, and keeps it under one key of the save store. Save and
 * Load pass a whole CustomLevelData, and the to_json and from_json overloads, which the JSON
 * library finds by argument type, handle the fruits nested in it.
 */
#include "game/devtools/custom_level_data.h"

#include "framework/save/save_record.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* CustomLevelKey = "CustomLevel";

Json WriteVector(Vec3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

Vec3 ReadVector(const Json& json) {
    return {json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>()};
}

}  // namespace

static void to_json(Json& json, const LevelSlicableData& fruit) {
    json = {{"Id", fruit.Id},
            {"Position", WriteVector(fruit.Position)},
            {"Scale", WriteVector(fruit.Scale)},
            {"Rotation", fruit.Rotation}};
}

// at() throws on a missing member, and all members are read before the assignment, so a fruit is
// replaced whole or not at all.
static void from_json(const Json& json, LevelSlicableData& fruit) {
    fruit = {json.at("Id").get<int>(), ReadVector(json.at("Position")), ReadVector(json.at("Scale")),
             json.at("Rotation").get<float>()};
}

static void to_json(Json& json, const CustomLevelData& level) {
    json = {{"LevelLayoutId", level.LevelLayoutId}, {"Slicables", level.Slicables}};
}

// A missing layout id reads as 0. A missing or null fruit list leaves Slicables as it was, because
// get_to would throw on null.
static void from_json(const Json& json, CustomLevelData& level) {
    level.LevelLayoutId = json.value("LevelLayoutId", 0);
    if (const Json fruits = json.value("Slicables", Json()); !fruits.is_null())
        fruits.get_to(level.Slicables);
}

CustomLevelData CustomLevelData::Load(const Ferrobin::ISaveSystem& store) {
    return store.GetValue<CustomLevelData>(CustomLevelKey);
}

void CustomLevelData::Save(Ferrobin::ISaveSystem& store) const {
    store.SetValue(CustomLevelKey, *this);
}
