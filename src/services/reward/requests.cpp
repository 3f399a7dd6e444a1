#include "services/reward/requests.h"

#include <nlohmann/json.hpp>

#include "services/json_record.h"
#include "services/reward/encoder.h"
#include "services/reward/hongbao_sender.h"
#include "services/sdk/core_manager.h"
#include "services/settings.h"

namespace Grellow {

HongbaoRequest::HongbaoRequest()
    : pid(Qm::CoreManager::Instance().GetPrjid()),
      lsn(Qm::CoreManager::Instance().GetLsn()),
      appid(Qm::CoreManager::Instance().GetAppid()),
      imei(Qm::CoreManager::Instance().GetImei()) {}

void HongbaoRequest::CalcSign() {
    const std::string& md5Key = ServiceSettings::Get().requestSalt;
    sign = Encoder::EncodeMD5(Identity() + SignedFields() + md5Key);
}

std::string HongbaoRequest::ToJson() const {
    nlohmann::ordered_json json{{"pid", pid}, {"lsn", lsn}, {"appid", appid}, {"imei", imei}};
    WriteFields(json);
    json["sign"] = sign;
    return JsonText(json);
}

std::string AmountRequest::url() const {
    return HongbaoSender::Origin() + "/diamondtotalpoint/v4";
}

std::string AmountRequest::SignedFields() const {
    return ToText(redBalance) + ToText(videoNums);
}

void AmountRequest::WriteFields(nlohmann::ordered_json& json) const {
    json["redBalance"] = redBalance;
    json["videoNums"] = videoNums;
}

std::string TixianConfigRequest::url() const {
    return HongbaoSender::Origin() + "/redpackDraw/v1";
}

std::string TixianConfigRequest::SignedFields() const {
    return isNewUser ? "true" : "false";
}

void TixianConfigRequest::WriteFields(nlohmann::ordered_json& json) const {
    json["isNewUser"] = isNewUser;
}

TixianRequest::TixianRequest() : package(Qm::CoreManager::Instance().GetPackageName()) {}

std::string TixianRequest::url() const {
    return HongbaoSender::Origin() +
           (HongbaoSender::isTest() ? "/redpackwithdraw/v1" : "/redpackwithdraw/v2");
}

std::string TixianRequest::SignedFields() const {
    return openid + accessToken + amount;
}

void TixianRequest::WriteFields(nlohmann::ordered_json& json) const {
    json["amount"] = amount;
    json["openid"] = openid;
    json["accessToken"] = accessToken;
    json["type"] = type;
    json["package"] = package;
}

std::string EventRequest::url() const {
    return HongbaoSender::Origin() + "/eventpostpoint/v1";
}

std::string EventRequest::SignedFields() const {
    return eventId + eventValue;
}

void EventRequest::WriteFields(nlohmann::ordered_json& json) const {
    json["eventId"] = eventId;
    json["eventValue"] = eventValue;
}

}  // namespace Grellow
