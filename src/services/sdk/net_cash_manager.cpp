/*
 * Starts the cash login and routes its reply. The reply is cut at its first two "#" into a code,
 * an action and a description, and the action picks the callback out of `dicFunc`.
 */
#include "services/sdk/net_cash_manager.h"

#include "services/secrets.h"

namespace Qm {
namespace {

/// Takes the text up to the next "#" off the front.
std::string TakeField(std::string_view& rest) {
    const std::string field(rest.substr(0, rest.find('#')));
    // The "#" goes with the field. A last field has none: for "0" the size is 1, and removing 2
    // would overrun, hence the clamp.
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    return field;
}

}  // namespace

void NetCashManager::NetCashLogin(NetCashInfoCallback callback) {
    dicFunc["guest_login"] = std::move(callback);
    Platform().NetCashLogin();
}

void NetCashManager::OnPhoneMessage(std::string_view method, const std::string& text) {
    if (method == "GetNetCashInfoCallBack") GetNetCashInfoCallBack(text);
}

void NetCashManager::GetNetCashInfoCallBack(const std::string& reply) {
    Log::Info("NetCash result = {0}", MaskSecrets(reply));
    std::string_view rest = reply;
    const std::string code = TakeField(rest);
    const std::string action = TakeField(rest);
    const auto callback = dicFunc.find(action);
    // Code "0" means success. An action without a stored callback is dropped.
    if (callback != dicFunc.end()) callback->second(code == "0", action, std::string(rest));
}

}  // namespace Qm
