#pragma once

#include <string>
#include <vector>

#include "services/reward/requests.h"
#include "services/reward/tixian_records.h"

class JsonRecord;

// What the server answers. Replies are read and checked on the HTTP client's worker thread.

namespace Grellow {

class HongbaoResponse {
public:
    /// The `error` of an exchange that brought no readable reply.
    static constexpr int TransportError = 1;

    /// 0 is success.
    int error = 0;
    std::string errmsg;
    /// For the player.
    std::string msg;

    virtual ~HongbaoResponse() = default;

    /// Throws `JsonError` for anything but an object whose fields have the right types.
    void Read(std::string_view text);
    virtual bool isSignValid(const HongbaoRequest& /*sent*/) const { return true; }

private:
    virtual void ReadFields(const JsonRecord& /*reply*/) {}
};

class AmountResponse : public HongbaoResponse {
public:
    int redBalance = 0;
    int maxBalance = 0;
    std::string sign;

    bool isSignValid(const HongbaoRequest& sent) const override;

private:
    void ReadFields(const JsonRecord& reply) override;
};

struct TixianConfigData {
    std::string timestamp;
    int loginDays = 0;
    std::string descriptionUrl;
    std::vector<TixianConfigActivity> withdrawActivity;
    std::vector<TixianHistory> withdrawHistory;
    std::string sign;
};

class TixianConfigResponse : public HongbaoResponse {
public:
    TixianConfigData data;

    bool isSignValid(const HongbaoRequest& sent) const override;

private:
    void ReadFields(const JsonRecord& reply) override;
};

/// The server does not sign this reply.
class TixianResponse : public HongbaoResponse {
public:
    std::vector<TixianHistory> withdrawHistory;

private:
    void ReadFields(const JsonRecord& reply) override;
};

class EventResponse : public HongbaoResponse {};

}  // namespace Grellow
