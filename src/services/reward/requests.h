#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// What the client sends. The order of the fields and of the signed texts is fixed by the server.

namespace Grellow {

/// Made on the main thread, where it takes the installation's identity from the SDK.
class HongbaoRequest {
public:
    std::string pid;
    std::string lsn;
    std::string appid;
    std::string imei;
    std::string sign;

    HongbaoRequest();
    virtual ~HongbaoRequest() = default;

    virtual std::string url() const = 0;
    /// Fills `sign`.
    void CalcSign();
    std::string ToJson() const;
    /// What every signed text begins with, in both directions.
    std::string Identity() const { return lsn + appid + pid + imei; }
    /// What must not reach the log, should the server repeat it.
    virtual std::string Secret() const { return {}; }

private:
    /// What is signed between the identity and the salt.
    virtual std::string SignedFields() const = 0;
    virtual void WriteFields(nlohmann::ordered_json& json) const = 0;
};

class AmountRequest : public HongbaoRequest {
public:
    /// Fen.
    int redBalance = 0;
    int videoNums = 0;

    std::string url() const override;

private:
    std::string SignedFields() const override;
    void WriteFields(nlohmann::ordered_json& json) const override;
};

class TixianConfigRequest : public HongbaoRequest {
public:
    bool isNewUser = false;

    std::string url() const override;

private:
    std::string SignedFields() const override;
    void WriteFields(nlohmann::ordered_json& json) const override;
};

class TixianRequest : public HongbaoRequest {
public:
    /// Yuan.
    std::string amount = "0";
    std::string openid;
    std::string accessToken;
    int type = 0;
    std::string package;

    TixianRequest();
    std::string url() const override;
    std::string Secret() const override { return accessToken; }

private:
    std::string SignedFields() const override;
    void WriteFields(nlohmann::ordered_json& json) const override;
};

/// Part of the protocol, though the game sends none.
class EventRequest : public HongbaoRequest {
public:
    static constexpr std::string_view EVT_REACH_GOAL = "reachGoal";
    static constexpr std::string_view EVT_WX_LOGIN = "wxLogin";
    static constexpr std::string_view EVT_GET_CASH_SWITCH = "cashUseValue";
    static constexpr std::string_view EVT_OPEN_TIXIAN_UI = "withdrawUseValue";
    static constexpr std::string_view EVT_GET_TIXIAN_SWITCH = "withdrawRetValue";
    static constexpr std::string_view EVT_VALUE_SUCCESS = "success";
    static constexpr std::string_view EVT_VALUE_FAIL = "fail";
    static constexpr std::string_view EVT_VALUE_OPEN = "1";
    static constexpr std::string_view EVT_VALUE_CLOSE = "0";
    static constexpr std::string_view EVT_VALUE_TIMEOUT_ERROR = "2";

    std::string eventId;
    std::string eventValue;

    std::string url() const override;

private:
    std::string SignedFields() const override;
    void WriteFields(nlohmann::ordered_json& json) const override;
};

}  // namespace Grellow
