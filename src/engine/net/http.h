#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/signal.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Only http and https are followed, also after a redirect.
    std::string url;
    /// With a body the request is a POST, and follows no redirect; without, it is a GET.
    std::optional<std::string> body;
    HttpHeaders headers;
    /// For the whole exchange, in real time.
    std::chrono::milliseconds timeout{30'000};
    /// A longer reply is a network error.
    std::size_t maxBytes = 4 << 20;
    /// For tests: a PEM file of certificates trusted in place of the system's bundle; empty keeps the bundle.
    std::filesystem::path trustedCertificates;
};

struct HttpResponse {
    /// 0 after a network error.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// What went wrong, for either kind of error. It never holds the URL, which may carry a key.
    std::string error;
    /// The whole request, body included, went out; an error came later, while the reply was awaited or read.
    bool sent = false;

    /// No whole reply came: no connection, an untrusted peer, a time-out, a body cut off or too long.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 300; }
    bool IsSuccess() const { return !IsNetworkError() && !IsHttpError(); }
    /// The name is matched in any case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Requests that never block a frame. Each gives one outcome, on the main loop in a later frame, unless the
/// listener's owner is gone by then. HTTPS checks the certificate and the host name.
namespace Http {

/// `inspect` sees the response first, on the worker thread.
void Send(HttpRequest request, Listener<const HttpResponse&> done,
          std::function<void(const HttpResponse&)> inspect = {});

/// Turns the response into an outcome on the worker thread, and gives that to `done` on the main loop.
/// `read` must not throw, nor touch the scene.
template <class Outcome>
void SendAndRead(HttpRequest request, std::function<Outcome(const HttpResponse&)> read,
                 Listener<const Outcome&> done) {
    const auto outcome = std::make_shared<std::optional<Outcome>>();
    Send(std::move(request),
         {done.GetOwner(), [done, outcome](const HttpResponse&) { done(outcome->value()); }},
         [read, outcome](const HttpResponse& response) { outcome->emplace(read(response)); });
}

/// From now on, a request for exactly this URL goes to the other.
void Reroute(std::string url, std::string to);

/// The text as one value of a URL's query.
std::string Escape(std::string_view text);

/// For the engine. When scripted, requests set out only in `BeginFrame`, which sees them to their end, so
/// that outcomes and log lines come on a fixed frame and in the order of sending.
void Start(bool scripted);
void BeginFrame();
/// Abandons the requests in flight, promptly.
void Shutdown();

}  // namespace Http
