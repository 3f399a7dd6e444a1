#include "services/reward/responses.h"

#include "engine/core/format.h"
#include "services/json_record.h"
#include "services/reward/encoder.h"
#include "services/settings.h"

namespace Grellow {
namespace {

std::string ReplySignature(const HongbaoRequest& sent, const std::string& signedFields) {
    const std::string& resMd5Key = ServiceSettings::Get().replySalt;
    return Encoder::EncodeMD5(sent.Identity() + signedFields + resMd5Key);
}

TixianConfigActivity ReadTier(const JsonRecord& record) {
    TixianConfigActivity tier;
    record.Read("type", tier.type);
    record.Read("amount", tier.amount);
    record.Read("isComplete", tier.isComplete);
    record.Read("desc", tier.desc);
    return tier;
}

TixianHistory ReadWithdrawal(const JsonRecord& record) {
    TixianHistory withdrawal;
    record.Read("date", withdrawal.date);
    record.Read("amount", withdrawal.amount);
    record.Read("desc", withdrawal.desc);
    return withdrawal;
}

}  // namespace

void HongbaoResponse::Read(std::string_view text) {
    const JsonRecord reply(text);
    reply.Read("error", error);
    reply.Read("errmsg", errmsg);
    reply.Read("msg", msg);
    ReadFields(reply);
}

void AmountResponse::ReadFields(const JsonRecord& reply) {
    reply.Read("redBalance", redBalance);
    reply.Read("maxBalance", maxBalance);
    reply.Read("sign", sign);
}

bool AmountResponse::isSignValid(const HongbaoRequest& sent) const {
    return sign == ReplySignature(sent, ToText(redBalance) + ToText(maxBalance));
}

void TixianConfigResponse::ReadFields(const JsonRecord& reply) {
    const std::optional<JsonRecord> record = reply.Object("data");
    if (!record && error == 0) throw JsonError("the configuration has no \"data\"");
    if (!record) return;
    record->Read("timestamp", data.timestamp);
    record->Read("loginDays", data.loginDays);
    record->Read("descriptionUrl", data.descriptionUrl);
    record->Read("sign", data.sign);
    data.withdrawActivity = record->List("withdrawActivity", ReadTier);
    data.withdrawHistory = record->List("withdrawHistory", ReadWithdrawal);
}

bool TixianConfigResponse::isSignValid(const HongbaoRequest& sent) const {
    return data.sign == ReplySignature(sent, data.timestamp);
}

void TixianResponse::ReadFields(const JsonRecord& reply) {
    withdrawHistory = reply.List("withdrawHistory", ReadWithdrawal);
}

}  // namespace Grellow
