#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/signal.h"
#include "engine/net/http.h"
#include "services/reward/responses.h"

namespace Grellow {

/// Carries requests to the reward server and their replies back to the main loop.
class HongbaoSender {
public:
    static constexpr std::string_view isType = "wechat";
    /// 0 pays to WeChat, anything else to Alipay.
    static inline int PayPlatform = 0;

    /// Whether the test host is in use: on a phone whose channel contains "hongbao".
    static bool isTest();
    /// Scheme, host and port of the host in use.
    static std::string Origin();

    /// Signs and posts the request. In a later frame exactly one of the two actions gets the reply.
    template <class Response, class Request>
    static void SendToServer(Request request, Listener<const Response&> success,
                             Listener<const Response&> failure, int timeoutMilliseconds, int /*state*/ = 0) {
        using Outcome = std::pair<Verdict, Response>;
        HttpRequest post = Prepare(request, timeoutMilliseconds);
        const auto read = [request](const HttpResponse& response) {
            Response reply;
            const Verdict verdict = Judge(response, request, reply);
            if (verdict == Verdict::Unreadable) {
                reply = Response();
                reply.error = HongbaoResponse::TransportError;
            }
            return Outcome(verdict, reply);
        };
        const auto act = [success, failure](const Outcome& outcome) {
            const auto& [verdict, reply] = outcome;
            (verdict == Verdict::Accepted ? success : failure)(reply);
        };
        Http::SendAndRead<Outcome>(std::move(post), read, {Owner::Process(), act});
    }

private:
    enum class Verdict { Accepted, Refused, Unreadable };

    static HttpRequest Prepare(HongbaoRequest& request, int timeoutMilliseconds);
    /// Runs on the worker thread.
    static Verdict Judge(const HttpResponse& response, const HongbaoRequest& sent, HongbaoResponse& reply);
};

}  // namespace Grellow
