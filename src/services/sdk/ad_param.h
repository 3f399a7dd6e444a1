#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Qm {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

/// What the SDK says about an advert that has ended.
class ADParam {
public:
    ADParam() = default;
    /// Reads the fields of a reply, joined by "#". Trailing ones may be missing.
    explicit ADParam(std::string_view reply);

    /// Empty when the reply had no such field.
    std::string GetValue(const std::string& key) const;
    std::string GetPositionName() const { return GetValue("positionName"); }
    std::string GetSid() const { return GetValue("sid"); }
    std::string GetAgentName() const { return GetValue("agentName"); }
    std::string GetOpenType() const { return GetValue("openType"); }
    std::string GetTradeId() const { return GetValue("tradeId"); }
    ADResult GetResult() const;
    /// What the advert earned a thousand views; 0 when it is no number.
    int GetEcpm() const;

private:
    std::map<std::string, std::string> _fields;
};

}  // namespace Qm
