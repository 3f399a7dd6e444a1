#include "playtest/reports.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"

using Json = nlohmann::ordered_json;

namespace {

double Pixels(float value) {
    return std::round(value * 100.0) / 100;
}

Json ToJson(const Rect& rect) {
    const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
    return {Pixels(topLeft.x), Pixels(topLeft.y), Pixels(rect.Width()), Pixels(rect.Height())};
}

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

}  // namespace

Json ScreenReport() {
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
    return {{"scene", Scenes::ActiveName()}, {"timeScale", Time::Scale()}, {"objects", Node::LiveCount()}};
}

Json CallsReport(const std::vector<PhoneCall>& calls) {
    Json list = Json::array();
    for (const PhoneCall& call : calls) {
        Json& entry = list.emplace_back(Json::array({call.method}));
        for (const PhoneValue& argument : call.arguments) entry.push_back(ToJson(argument));
    }
    return {{"calls", list}};
}
