#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "standins/backend/backend.h"
#include "standins/backend/ledger.h"

/// The server's side of the reward protocol: a signed request in Base64, a reply in plain JSON.
class RewardServer {
public:
    enum class Message { Balance, Configuration, Withdrawal, Event };

    RewardServer(const BackendOptions& options, std::string helpUrl);

    /// A request that is malformed, wrongly signed or cannot be granted gets a reply whose "error" is not 0.
    /// Any thread may call this.
    std::string Answer(Message message, std::string_view body);

private:
    using Json = nlohmann::json;

    Json Dispatch(Message message, const Json& request);
    Json TakeBalance(const Json& request) const;
    Json Configuration(const Json& request);
    Json Withdraw(const Json& request);
    Json History() const;

    bool IsSigned(Message message, const Json& request) const;
    std::string SignReply(const Json& request, std::string_view ownFields) const;

    const BackendOptions _options;
    const std::string _helpUrl;
    std::mutex _mutex;
    Ledger _ledger;
};
