#include "services/sdk/ad_param.h"

#include <array>

#include "engine/core/format.h"

namespace Qm {

ADParam::ADParam(std::string_view reply) {
    constexpr std::array Keys{"positionName", "result", "ecpm", "sid", "agentName", "openType", "tradeId"};
    const std::vector<std::string> parts = Split(reply, '#');
    for (std::size_t i = 0; i < parts.size() && i < Keys.size(); ++i) _fields[Keys[i]] = parts[i];
}

std::string ADParam::GetValue(const std::string& key) const {
    const auto field = _fields.find(key);
    return field == _fields.end() ? std::string() : field->second;
}

ADResult ADParam::GetResult() const {
    return GetValue("result") == "true" ? ADResult::Success : ADResult::Failed;
}

int ADParam::GetEcpm() const {
    return ParseInt(GetValue("ecpm")).value_or(0);
}

}  // namespace Qm
