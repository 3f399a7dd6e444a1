/*
 * Runs a small HTTP server on the loopback interface that answers the game's reward, date,
 * location, help, avatar and consent requests. Construction binds a port, registers the routes and
 * then starts a thread that listens; destruction stops the server and joins that thread. Reward
 * posts go to the RewardServer, while the other routes need no stored state. The outer class
 * builds its URLs from the host and port that were bound.
 */
#include "standins/backend/backend.h"

#include <atomic>
#include <thread>

#include <httplib.h>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/net/http.h"
#include "engine/platform/assets.h"
#include "engine/platform/clock.h"
#include "standins/backend/reward_server.h"

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* AvatarPath = "/avatar.png";
constexpr const char* ConsentPath = "/terms";
constexpr const char* HelpPath = "/tx/txsm.html";
constexpr const char* DatePaths[] = {"/config/getTime", "/media/getTime", "/"};
// Both withdrawal versions map to the same message and so get the same treatment.
constexpr std::pair<const char*, RewardServer::Message> RewardPaths[] = {
    {"/diamondtotalpoint/v4", RewardServer::Message::Balance},
    {"/redpackDraw/v1", RewardServer::Message::Configuration},
    {"/redpackwithdraw/v1", RewardServer::Message::Withdrawal},
    {"/redpackwithdraw/v2", RewardServer::Message::Withdrawal},
    {"/eventpostpoint/v1", RewardServer::Message::Event},
};

constexpr const char* JsonType = "application/json; charset=utf-8";
constexpr const char* HtmlType = "text/html; charset=utf-8";
constexpr const char* HelpPage =
    "<h1>提现说明</h1><p>这是模拟服务器，不会真实转账。</p><p>A stand-in server: no money moves.</p>";
constexpr const char* Location = R"({
    "address": "CN|浙江省|杭州市",
    "content": {
        "address": "浙江省杭州市",
        "address_detail": {"city": "杭州市", "city_code": 1, "district": "", "province": "浙江省",
                           "street": "", "street_number": ""},
        "point": {"x": "120.2", "y": "30.3"}
    },
    "status": 0
})";

constexpr std::size_t Workers = 2;
constexpr std::size_t MaxRequestBytes = 16 * 1024;
constexpr int Forbidden = 403;

using httplib::Request;
using httplib::Response;

// Binding is separate from listening, so the port is known before the thread starts and can go
// into the URLs.
int BindFreePort(httplib::Server& http) {
    const int port = http.bind_to_any_port(Loopback);
    if (port < 0)
        throw FatalError("The stand-in back end finds no free port: bring the loopback interface up.");
    return port;
}

}  // namespace

// The order of the members matters. Binding _http gives _host its port, and _host goes into the
// help URL of _rewards. _listening comes last so that it is destroyed first: its join ends the
// thread before the server, the rewards and the flag that it uses are gone.
class StandInBackend::Server {
public:
    explicit Server(const BackendOptions& options)
        : _host(Format("{0}:{1}", Loopback, BindFreePort(_http))),
          _rewards(options, "http://" + _host + HelpPath) {
        // The server takes ownership of the pool that this returns.
        _http.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
        _http.set_payload_max_length(MaxRequestBytes);
        // An idle connection would hold a worker, and hold up quitting.
        _http.set_keep_alive_max_count(1);
        _http.set_keep_alive_timeout(1);
        AddRoutes();
        _listening = std::jthread([this] {
            _http.listen_after_bind();
            // Set however listening ends, so that the destructor does not wait for a server that
            // failed to start.
            _stopped = true;
        });
    }

    ~Server() {
        // A stop that comes before the thread has begun to listen would be lost; one that comes after a
        // failed listen has nothing to stop.
        while (!_http.is_running() && !_stopped) std::this_thread::yield();
        // Makes listen_after_bind return; the join follows when _listening is destroyed.
        _http.stop();
    }

    const std::string& Host() const { return _host; }

private:
    void AddRoutes() {
        for (const auto& [path, message] : RewardPaths) {
            // The message kind is copied into the handler, which outlives this loop.
            _http.Post(path, [this, kind = message](const Request& request, Response& response) {
                response.set_content(_rewards.Answer(kind, request.body), JsonType);
            });
        }
        for (const char* path : DatePaths) {
            _http.Get(path, [](const Request&, Response& response) {
                // The time travels in the Date header, and the body stays empty.
                response.set_header("Date", Clock::UtcNow().HttpText());
            });
        }
        _http.Get(ConsentPath, [](const Request&, Response& response) { response.status = Forbidden; });
        Serve("/location/ip", Location, JsonType);
        Serve(HelpPath, HelpPage, HtmlType);
        Serve(AvatarPath, Assets::Read("standins/avatar.png"), "image/png");
    }

    // The handler keeps its own copy of the content but just the pointer of the type, which must
    // therefore outlive the server, as a literal does.
    void Serve(const char* path, std::string content, const char* type) {
        _http.Get(path, [=](const Request&, Response& response) { response.set_content(content, type); });
    }

    httplib::Server _http;
    std::string _host;
    RewardServer _rewards;
    std::atomic<bool> _stopped = false;
    std::jthread _listening;
};

StandInBackend::StandInBackend(const BackendOptions& options) : _server(std::make_unique<Server>(options)) {
    // The port differs between runs, so the fixed avatar URL is mapped to the current one here,
    // once the server is bound.
    Http::Reroute(AvatarUrl(), Url() + AvatarPath);
}

StandInBackend::~StandInBackend() = default;

std::string StandInBackend::Host() const {
    return _server->Host();
}

std::string StandInBackend::Url() const {
    return "http://" + Host();
}

std::vector<std::string> StandInBackend::DateSources() const {
    std::vector<std::string> urls;
    for (const char* path : DatePaths) urls.push_back(Url() + path);
    return urls;
}

std::string StandInBackend::AvatarUrl() const {
    // The .invalid domain is reserved and resolves nowhere, so this URL depends on the reroute
    // made in the constructor.
    return std::string("http://stand-in.invalid") + AvatarPath;
}

std::string StandInBackend::ConsentUrl() const {
    return Url() + ConsentPath;
}
