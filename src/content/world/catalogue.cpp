/*
 * Reads the whole catalogue from one JSON file that names further files for levels and zones. Read
 * goes through groups, bonus levels and zones in turn, and Get keeps the result for the rest of
 * the run.
 */
#include "content/world/catalogue.h"

#include "content/world/fields.h"
#include "content/world/level.h"
#include "content/world/parts.h"

namespace {

// Keeps the order of the names. A level that is named twice is also read twice.
LevelDataList ReadLevels(const std::vector<JsonField>& names) {
    LevelDataList levels;
    for (const JsonField& name : names)
        levels.push_back(ReadLevel(name.As<std::string>(), OpenNamed(name, "levels")));
    return levels;
}

// Adds exactly one entry to each of the six lists, so that one index means the same zone in all of
// them. A new list needs its entry here, and a new key its place in AllowOnly.
void ReadZone(const JsonField& file, ZoningData& zoning) {
    file.AllowOnly({"sky", "scenery", "obstacle", "moving", "bouncy", "screw"});
    const std::vector<JsonField> sky = file["sky"].Items(3);
    // The three colours follow the channels of the sky's mask: red on top, green in the middle,
    // blue at the bottom.
    zoning.Backgrounds.push_back(
        {.channelColors = {{ReadColor(sky[0]), ReadColor(sky[1]), ReadColor(sky[2])}}});
    zoning.BackgroundGradients.push_back({.sprite = ReadPicture(file["scenery"])});
    zoning.Obstacles.push_back({.color = ReadColor(file["obstacle"])});
    zoning.MovingObstacles.push_back({.color = ReadColor(file["moving"])});
    zoning.BouncyObstacles.push_back({.color = ReadColor(file["bouncy"])});
    zoning.Screws.push_back({.sprite = Art("effects/screw"), .color = ReadColor(file["screw"])});
}

}  // namespace

Catalogue Catalogue::Read(const JsonField& file) {
    file.AllowOnly({"groups", "bonusLevels", "zones"});
    Catalogue catalogue;
    for (const JsonField& group : SomeItems(file["groups"])) {
        group.AllowOnly({"name", "levels", "random"});
        catalogue.groups.push_back({group["name"].As<std::string>(), ReadLevels(SomeItems(group["levels"])),
                                    ReadLevels(ItemsOf(group, "random"))});
    }
    catalogue.bonusLevels = ReadLevels(SomeItems(file["bonusLevels"]));
    for (const JsonField& zone : SomeItems(file["zones"]))
        ReadZone(OpenNamed(zone, "zones"), catalogue.zoning);
    return catalogue;
}

const Catalogue& Catalogue::Get() {
    // Read on the first call only; later calls return the same object. If reading throws, nothing
    // is kept and the next call tries again.
    static const Catalogue catalogue = Read(JsonField::LoadAsset("levels/catalogue.json"));
    return catalogue;
}
