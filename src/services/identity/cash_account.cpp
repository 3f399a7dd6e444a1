/*
 * Reads the account service's login reply into its envelope. Absent fields keep their defaults,
 * such as code 200.
 */
#include "services/identity/cash_account.h"

#include "services/json_record.h"

namespace {

Desc<CashAccount> ReadLoginReply(const JsonRecord& record) {
    Desc<CashAccount> reply;
    record.Read("code", reply.code);
    record.Read("message", reply.message);
    if (const std::optional<JsonRecord> data = record.Object("data")) {
        data->Read("redTicket", reply.data.redTicket);
        data->Read("apiToken", reply.data.apiToken);
        data->Read("isNew", reply.data.isNew);
        data->Read("userid", reply.data.userid);
    }
    return reply;
}

}  // namespace

Desc<CashAccount> CashAccount::FromLoginReply(std::string_view text) {
    // One field of the wrong type drops the whole reply: {"code":"x"} gives code 200 and an empty
    // `userid`.
    return TryReadJson(text, ReadLoginReply).value_or(Desc<CashAccount>());
}
