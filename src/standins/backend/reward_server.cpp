/*
 * Answers the reward protocol: it decodes a request, checks its signature, and dispatches it to
 * the handler for its message. Handlers return JSON built by Grant or Refuse, so each reply
 * carries "error", "errmsg" and "msg". Payouts and visits live in the ledger; the balance is
 * echoed from the request and not stored. A missing or mistyped field throws a JSON exception,
 * which Answer turns into the malformed refusal, so the handlers read fields without checking them
 * first.
 */
#include "standins/backend/reward_server.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/platform/clock.h"
#include "engine/platform/digest.h"

using nlohmann::json;

namespace {

struct Tier {
    int type;
    double yuan;
};
constexpr std::array Tiers{Tier{1, 0.3}, Tier{2, 0.5}, Tier{3, 1}};
// In fen, so 10,000 is 100 yuan.
constexpr int MaxBalanceFen = 10'000;

/// Codes begin above 1, which the client uses for its own failures.
struct Refusal {
    int code;
    const char* reason;
    const char* forPlayer;
};
constexpr Refusal Malformed{2, "malformed request", "请求格式错误"};
constexpr Refusal WronglySigned{3, "wrong signature", "签名错误"};
constexpr Refusal NoAccount{4, "no account", "请先登录"};
constexpr Refusal NoSuchTier{5, "no such tier", "没有这个提现档位"};
constexpr Refusal AlreadyPaid{6, "already paid", "该档位已提现"};
constexpr Refusal NotRecorded{7, "cannot write the ledger", "提现记录保存失败"};

json Refuse(const Refusal& refusal) {
    return {{"error", refusal.code},
            {"errmsg", refusal.reason},
            {"msg", Format("{0}（模拟服务器）", refusal.forPlayer)}};
}

// Adds the success fields to the handler's own, replacing any of the same name.
json Grant(json reply, std::string_view forPlayer = {}) {
    reply.update({{"error", 0}, {"errmsg", ""}, {"msg", forPlayer}});
    return reply;
}

// Null for a type that is not in Tiers.
const Tier* FindTier(int type) {
    const auto tier = std::ranges::find(Tiers, type, &Tier::type);
    return tier == Tiers.end() ? nullptr : &*tier;
}

/// The fields as signatures take them: texts bare, numbers and flags as in JSON, nothing between.
std::string Concatenate(const json& request, std::initializer_list<const char*> fields) {
    std::string text;
    for (const char* name : fields) {
        const json& field = request.at(name);
        // With nothing between the fields, a redBalance of 1250 and a videoNums of 3 give "12503".
        // The order of the names is thus part of the signature.
        text += field.is_string() ? field.get<std::string>() : field.dump();
    }
    return text;
}

std::string IdentityOf(const json& request) {
    return Concatenate(request, {"lsn", "appid", "pid", "imei"});
}

std::string SignedFieldsOf(RewardServer::Message message, const json& request) {
    using enum RewardServer::Message;
    switch (message) {
        case Balance: return Concatenate(request, {"redBalance", "videoNums"});
        case Configuration: return Concatenate(request, {"isNewUser"});
        case Withdrawal: return Concatenate(request, {"openid", "accessToken", "amount"});
        case Event: return Concatenate(request, {"eventId", "eventValue"});
    }
    return {};
}

}  // namespace

RewardServer::RewardServer(const BackendOptions& options, std::string helpUrl)
    : _options(options), _helpUrl(std::move(helpUrl)), _ledger(options.dataFolder) {}

std::string RewardServer::Answer(Message message, std::string_view body) {
    // Requests arrive on several worker threads, and the ledger has no lock of its own. Holding
    // this one throughout also keeps two withdrawals from both passing the HasPaid check.
    const std::lock_guard lock(_mutex);
    try {
        // Text that is not Base64 becomes an empty string, which fails to parse and ends as
        // Malformed.
        const json request = json::parse(Base64::Decode(body).value_or(""));
        // The signature is checked before Dispatch, so a wrongly signed request cannot change the
        // ledger.
        return (IsSigned(message, request) ? Dispatch(message, request) : Refuse(WronglySigned)).dump();
    } catch (const json::exception&) {
        return Refuse(Malformed).dump();
    }
}

json RewardServer::Dispatch(Message message, const json& request) {
    switch (message) {
        case Message::Balance: return TakeBalance(request);
        case Message::Configuration: return Configuration(request);
        case Message::Withdrawal: return Withdraw(request);
        case Message::Event: break;
    }
    return Grant(json::object());
}

json RewardServer::TakeBalance(const json& request) const {
    const int fen = request.at("redBalance").get<int>();
    // The signed text is the balance followed directly by the maximum: 1250 gives "125010000"
    // after the identity fields.
    const std::string sign = SignReply(request, Format("{0}{1}", fen, MaxBalanceFen));
    return Grant({{"redBalance", fen}, {"maxBalance", MaxBalanceFen}, {"sign", sign}});
}

json RewardServer::Configuration(const json& request) {
    json tiers = json::array();
    for (const Tier& tier : Tiers) {
        tiers.push_back({{"type", tier.type},
                         {"amount", tier.yuan},
                         {"isComplete", _ledger.HasPaid(tier.type)},
                         {"desc", "模拟提现，不会真实转账"}});
    }
    // Made once, because the signature must cover the very text that is sent.
    const std::string timestamp = ToText(Clock::UtcNow().UnixSeconds());
    // Asking for the configuration is what counts as a visit, so this call may write the ledger.
    const json data{{"timestamp", timestamp},       {"loginDays", _ledger.Visit(Clock::Today())},
                    {"descriptionUrl", _helpUrl},   {"withdrawActivity", tiers},
                    {"withdrawHistory", History()}, {"sign", SignReply(request, timestamp)}};
    return Grant({{"data", data}});
}

// The checks run from account to tier to earlier payout, and the first that fails decides the
// refusal. The payout is recorded before the grant, so a success is not reported unless the ledger
// was written.
json RewardServer::Withdraw(const json& request) {
    const auto text = [&request](const char* name) { return request.at(name).get<std::string>(); };
    if (text("openid").empty() || text("accessToken").empty()) return Refuse(NoAccount);
    // The type is not signed, so it must agree with the amount, which is.
    const Tier* tier = FindTier(request.at("type").get<int>());
    // The amount must be a JSON text that parses to exactly the tier's value: type 2 goes with
    // 0.5, and any other amount is refused.
    if (!tier || ParseDouble(text("amount")) != tier->yuan) return Refuse(NoSuchTier);
    if (_ledger.HasPaid(tier->type)) return Refuse(AlreadyPaid);
    if (!_ledger.Record({tier->type, Clock::Now()})) return Refuse(NotRecorded);
    return Grant({{"withdrawHistory", History()}}, "模拟提现成功，不会真实转账");
}

json RewardServer::History() const {
    json records = json::array();
    for (const Payout& payout : _ledger.Payouts()) {
        const Tier* tier = FindTier(payout.tierType);
        // The amount is looked up by type, so a stored payout whose tier is no longer listed is
        // left out of the history.
        if (!tier) continue;
        records.push_back({{"date", payout.time.DateText()},
                           {"amount", Format("{0}元", tier->yuan)},
                           {"desc", "模拟到账"}});
    }
    return records;
}

bool RewardServer::IsSigned(Message message, const json& request) const {
    // A "sign" of another JSON type simply compares unequal, while a missing one throws and ends
    // as Malformed.
    return request.at("sign") ==
           Digest::Md5(IdentityOf(request) + SignedFieldsOf(message, request) + _options.requestSalt);
}

// Hashes the request's identity fields, then the reply's own, then the reply salt, which ties the
// reply to the identity that asked.
std::string RewardServer::SignReply(const json& request, std::string_view ownFields) const {
    return Digest::Md5(IdentityOf(request).append(ownFields) + _options.replySalt);
}
