/*
 * Builds the JSON by which a script sees the game: texts and controls, the state of the level with
 * its pieces, and the calls made to the phone. Positions are given in pixels from the top left,
 * the form in which Driver takes coordinates, so a script can press or swipe at what it reads
 * here.
 */
#include "playtest/reports.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/physics/hinge.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "game/hud/ui_progress_handler.h"
#include "game/level/game_play_handler.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"
#include "game/swipe/cutting_ui.h"

using Json = nlohmann::ordered_json;

namespace {

// Keeps two decimals: 12.3456 becomes 12.35.
double Pixels(float value) {
    return std::round(value * 100.0) / 100;
}

// With y pointing up, the top edge is `max.y`. On a screen 1280 high, a rectangle from (10, 100)
// to (60, 140) becomes [10, 1140, 50, 40].
Json ToJson(const Rect& rect) {
    const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
    return {Pixels(topLeft.x), Pixels(topLeft.y), Pixels(rect.Width()), Pixels(rect.Height())};
}

// An empty value becomes null; the others keep their own JSON type.
Json ToJson(const PhoneValue& value) {
    return std::visit(
        []<class Value>(const Value& held) -> Json {
            if constexpr (std::same_as<Value, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

Json PixelOf(Vec2 world) {
    const Vec2 pixel = FlipY(Camera::Main()->WorldToScreenPoint(Vec3(world, 0)));
    return {Pixels(pixel.x), Pixels(pixel.y)};
}

Json JointsReport() {
    Json joints = Json::array();
    for (const Ref<HingeJoint2D>& hinge : FindAll<HingeJoint2D>()) {
        // A hinge that holds no other body is left out.
        if (hinge->ConnectedBody()) joints.push_back({PixelOf(hinge->Pivot()), PixelOf(hinge->HeldPoint())});
    }
    return joints;
}

// The area comes from the collider's own shape and does not vary with the screen, while the rings
// are in pixels. The node must have a PolygonCollider2D.
Json PieceReport(const Node& piece) {
    const Polygon& shape = piece.Get<PolygonCollider2D>()->Shape();
    Json rings = Json::array();
    shape.ForEachRing([&](const Ring& ring) {
        Json& points = rings.emplace_back(Json::array());
        for (const Vec2& point : ring) points.push_back(PixelOf(piece.TransformPoint(Vec3(point, 0))));
    });
    return {{"area", shape.Area()}, {"rings", rings}};
}

}  // namespace

Json ScreenReport() {
    // Both lists are made first, so that a script finds them even when they are empty.
    Json report{{"texts", Json::array()}, {"controls", Json::array()}};
    for (const auto& [node, text, rect] : Inspection::Texts()) {
        report["texts"].push_back({{"path", node->Path()}, {"text", text}, {"rect", ToJson(rect)}});
    }
    for (const auto& [node, rect] : Inspection::Controls()) {
        report["controls"].push_back({{"path", node->Path()}, {"rect", ToJson(rect)}});
    }
    return report;
}

Json StateReport() {
    // Inactive ones count too, so progress is still reported while the HUD is hidden. With no HUD
    // at all the level is 0, which is also the number of the first level.
    const Ref<UIProgressHandler> hud = Find<UIProgressHandler>(Include::Inactive);
    const Ref<CuttingUI> cutting = Find<CuttingUI>();
    const Ref<Node> level = FindWithTag(Tags::Level);
    Json pieces = Json::array();
    for (const Ref<SlicableData>& piece : FindAll<SlicableData>())
        pieces.push_back(PieceReport(piece->GetNode()));
    return {{"scene", Scenes::ActiveName()},
            {"gameState", NameOf(GamePlayHandler::GameState)},
            {"timeScale", Time::Scale()},
            {"sceneTime", Scenes::TimeSinceLoad()},
            {"level", hud ? hud->CurrentLevel() : 0},
            {"levelName", level ? level->Name() : ""},
            {"progress", hud ? hud->GetProgress() : 0},
            {"stars", hud ? hud->GetStars() : 0},
            {"knife", cutting ? cutting->CuttingWeaponPrefab.name : ""},
            {"objects", Node::LiveCount()},
            {"pieces", pieces},
            {"joints", JointsReport()}};
}

Json CallsReport(const std::vector<PhoneCall>& calls) {
    Json list = Json::array();
    for (const PhoneCall& call : calls) {
        // A call is one flat list, the method's name followed by its arguments, such as
        // ["isAdReady", "load_msg"].
        Json& entry = list.emplace_back(Json::array({call.method}));
        for (const PhoneValue& argument : call.arguments) entry.push_back(ToJson(argument));
    }
    return {{"calls", list}};
}
