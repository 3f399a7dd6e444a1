/*
 * Runs HTTP requests on worker threads and hands their replies to the main loop. `Send` files an
 * exchange and, unless scripted, starts its worker, which fetches the reply, lets `inspect` see it
 * and then sets `finished`. `BeginFrame` takes out the finished exchanges and posts their
 * listeners. The list and the routes have no lock, so the functions that use them belong on one
 * thread.
 */
#include "engine/net/http.h"

#include <atomic>
#include <list>
#include <map>
#include <thread>

#include <fmt/core.h>
#include <strings.h>

#include "engine/net/transfer.h"
#include "engine/platform/main_loop.h"

namespace {

/// One request and its thread: the game never has more than a handful in flight.
struct Exchange {
    HttpRequest request;
    Listener<const HttpResponse&> done;
    std::function<void(const HttpResponse&)> inspect;
    /// The worker's until `finished` is set.
    HttpResponse response;
    std::atomic<bool> finished = false;
    // Declared last and so destroyed first: its destructor joins the thread while the other
    // members still exist.
    std::jthread worker;

    /// The reply is not looked at before `earlier` has finished.
    void SetOut(const Exchange* earlier = nullptr) {
        worker = std::jthread([this, earlier](const std::stop_token& stop) {
            response = Transfer(request, stop);
            if (earlier) earlier->finished.wait(false);
            if (inspect && !stop.stop_requested()) inspect(response);
            finished = true;
            finished.notify_all();
        });
    }
};

// A list keeps addresses stable; the workers hold pointers to its elements.
std::list<Exchange> exchanges;
std::map<std::string, std::string> routes;
bool inStepWithFrames = false;

void CompleteAll() {
    const Exchange* earlier = nullptr;
    // With requests A, B and C, B waits for A and C for B: the transfers overlap, but `inspect`
    // runs in the order of sending.
    for (Exchange& exchange : exchanges) exchange.SetOut(std::exchange(earlier, &exchange));
    for (Exchange& exchange : exchanges) exchange.worker.join();
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return std::nullopt;
}

void Http::Send(HttpRequest request, Listener<const HttpResponse&> done,
                std::function<void(const HttpResponse&)> inspect) {
    if (const auto route = routes.find(request.url); route != routes.end()) request.url = route->second;
    Exchange& exchange = exchanges.emplace_back(std::move(request), std::move(done), std::move(inspect));
    if (!inStepWithFrames) exchange.SetOut();
}

void Http::Reroute(std::string url, std::string to) {
    routes[std::move(url)] = std::move(to);
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Goes byte by byte: a space becomes %20, and é, two bytes in UTF-8, becomes %C3%A9.
        escaped +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

void Http::Start(bool scripted) {
    inStepWithFrames = scripted;
}

void Http::BeginFrame() {
    if (inStepWithFrames) CompleteAll();
    exchanges.remove_if([](Exchange& exchange) {
        if (!exchange.finished) return false;
        MainLoop::Post({exchange.done.GetOwner(),
                        [done = exchange.done, response = std::move(exchange.response)] { done(response); }});
        return true;
    });
}

void Http::Shutdown() {
    // Asking all of them to stop before `clear` joins them one by one lets them wind down
    // together. Their listeners are not called.
    for (Exchange& exchange : exchanges) exchange.worker.request_stop();
    exchanges.clear();
}
