/*
 * Drives Http against a CannedServer, which gives one prepared reply and keeps the requests it
 * received. Send hands over a request whose outcome is appended to outcomes, and Fetch adds the
 * single Step that delivers it. The tests rely on the fixture's scripted mode, where one Step
 * brings the outcomes of whatever was sent before it. RunFreely leaves that mode, so the tests
 * that call it must loop on Step until something has happened.
 */
#include "engine/net/http.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "support/canned_server.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class HttpTest : public EngineTest {
protected:
    // The owner decides whether the callback still runs: once it is gone, its outcome is dropped
    // instead of being appended.
    void Send(HttpRequest request, Owner owner = Owner::Process()) {
        Http::Send(std::move(request),
                   {owner, [this](const HttpResponse& response) { outcomes.push_back(response); }});
    }

    HttpResponse Fetch(HttpRequest request) {
        outcomes.clear();
        Send(std::move(request));
        // Sending must not report from within the call itself; the outcome belongs to the next
        // frame.
        EXPECT_TRUE(outcomes.empty());
        Step();
        EXPECT_EQ(outcomes.size(), 1u);
        // The check above does not end the function, so at() throws here when no outcome came
        // instead of reading past the end.
        return outcomes.at(0);
    }

    /// As in a window: requests set out at once, and frames do not wait for them.
    void RunFreely() { Http::Start(false); }

    std::vector<HttpResponse> outcomes;
};

// X-Hop marks the redirecting reply itself, so a test can tell whether headers of a hop leak into
// the final response.
std::string RedirectTo(const std::string& url) {
    return CannedServer::Reply("", 302, "X-Hop: 1\r\nLocation: " + url + "\r\n");
}

TEST_F(HttpTest, PostsItsBodyAndHeadersPastAnyProxy) {
    // A request that obeyed this variable would go to port 1 and miss the server. The two no_proxy
    // variables are cleared because they could exempt the address and hide that.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // The lower-case name and the blanks around the value are deliberate: Header("Date") must
    // match in any case and give "today" trimmed.
    const CannedServer server(CannedServer::Reply("pong", 200, "date:  today \r\n"));

    // Escape works on UTF-8 bytes: "&" becomes %26, the blank %20 and "元" the three bytes
    // %E5%85%83. Giving a body is what makes the request a POST.
    const HttpResponse response = Fetch({.url = server.Url() + "/ping?q=" + Http::Escape("a&b 元"),
                                         .body = "abc",
                                         .headers = {{"Content-Type", "x/y"}}});

    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "pong");
    EXPECT_EQ(response.Header("Date"), "today");
    EXPECT_THAT(server.Requests(),
                ElementsAre(AllOf(StartsWith("POST /ping?q=a%26b%20%E5%85%83 "),
                                  HasSubstr("Content-Type: x/y\r\n"), EndsWith("\r\n\r\nabc"))));
}

TEST_F(HttpTest, OnlyAGetFollowsARedirect) {
    const CannedServer target(CannedServer::Reply("there"));
    const CannedServer detour(RedirectTo(target.Url()));

    const HttpResponse got = Fetch({.url = detour.Url()});
    EXPECT_EQ(got.body, "there");
    EXPECT_FALSE(got.Header("X-Hop"));
    // With a body the 302 comes back as the outcome, an HTTP error. The target's count therefore
    // stays at one, from the GET above.
    EXPECT_TRUE(Fetch({.url = detour.Url(), .body = "secret"}).IsHttpError());
    EXPECT_EQ(target.Requests().size(), 1u);
}

TEST_F(HttpTest, HostileRepliesAreNetworkErrors) {
    const std::string file = "file://" + dataFolder.Write("secret", "secret").string();
    // Each reply breaks off at another stage. The 1001 bytes are one more than maxBytes allows,
    // and "/again" leads back to the same server, which answers with the same redirect.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"garbage", "\x01\x02 no protocol"},
        {"hanging up", ""},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort"},
        {"huge, of no stated length", "HTTP/1.1 200 OK\r\n\r\n" + std::string(1001, 'x')},
        {"redirect to a file", RedirectTo(file)},
        {"endless redirect", RedirectTo("/again")},
        {"silence", CannedServer::Silence},
    };
    for (const auto& [name, reply] : cases) {
        const CannedServer server(reply);
        // Only the silent case has no reply, so it alone gets the short timeout; the others must
        // fail by themselves well before 30 s.
        const HttpResponse response =
            Fetch({.url = server.Url(), .timeout = reply ? 30s : 50ms, .maxBytes = 1000});
        EXPECT_TRUE(response.IsNetworkError()) << name;
        // This holds even for the cut-off reply, whose first bytes "short" had arrived: a partial
        // body is not handed out.
        EXPECT_EQ(response.body, "") << name;
        EXPECT_NE(response.error, "") << name;
    }
    for (const std::string& url :
         {file, "file://localhost" + file.substr(7), std::string("ftp://127.0.0.1/"), std::string()}) {
        EXPECT_TRUE(Fetch({.url = url}).IsNetworkError()) << url;
    }
}

TEST_F(HttpTest, AnUntrustedPeerNeverSeesTheRequest) {
    // No trustedCertificates are given, so the handshake fails before the body is sent, and the
    // server records no request.
    const CannedServer server(CannedServer::Reply("trust me"), CannedServer::Security::SelfSigned);
    EXPECT_THAT(Fetch({.url = server.Url(), .body = "secret"}).error, HasSubstr("certificate"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, ATrustedPeerMustAlsoNameTheHost) {
    using enum CannedServer::Security;
    // Both certificates are handed over as trusted below, so the host name in them is all that
    // decides the outcome.
    const std::pair<CannedServer::Security, bool> cases[] = {{SelfSigned, true},
                                                             {SelfSignedElsewhere, false}};
    for (const auto& [security, namesTheHost] : cases) {
        const CannedServer server(CannedServer::Reply("trusted"), security);
        const HttpResponse response =
            Fetch({.url = server.Url(),
                   .body = "secret",
                   .trustedCertificates = dataFolder.Write("trusted.pem", server.Certificate())});
        EXPECT_EQ(response.IsSuccess(), namesTheHost) << response.error;
        EXPECT_EQ(response.body, namesTheHost ? "trusted" : "");
        EXPECT_EQ(server.Requests().size(), namesTheHost ? 1u : 0u);
    }
}

TEST_F(HttpTest, ScriptedOutcomesComeInTheOrderOfSendingUnlessTheOwnerIsGone) {
    const CannedServer slow(CannedServer::Silence);
    const CannedServer quick(CannedServer::Reply("", 404));
    // Held in an optional so that it can be destroyed between sending and the Step that would
    // report to it.
    std::optional<Tracked> leaver(std::in_place);
    Send({.url = slow.Url(), .timeout = 100ms});
    Send({.url = quick.Url()}, *leaver);
    Send({.url = quick.Url()});
    leaver.reset();
    Step();
    // Status 0 is the timed-out request. It comes first although the 404 could be had sooner,
    // since scripted outcomes keep the order of sending.
    EXPECT_THAT(outcomes, ElementsAre(Field(&HttpResponse::status, 0), Field(&HttpResponse::status, 404)));
}

TEST_F(HttpTest, ReadsOnAWorkerAndReportsOnTheMainLoop) {
    RunFreely();
    const CannedServer server(CannedServer::Reply(""));
    using Thread = std::thread::id;
    // A default-made id belongs to no running thread, so it serves as "not reported yet" for the
    // loop below.
    Thread reader, reporter;
    Http::SendAndRead<Thread>({.url = server.Url()},
                              [](const HttpResponse&) { return std::this_thread::get_id(); },
                              {Owner::Process(), [&](const Thread& id) {
                                   reader = id;
                                   reporter = std::this_thread::get_id();
                               }});
    while (reporter == Thread()) Step();
    EXPECT_EQ(reporter, std::this_thread::get_id());
    EXPECT_NE(reader, reporter);
}

TEST_F(HttpTest, NeitherFramesNorQuittingWaitForARequestInFlight) {
    RunFreely();
    const CannedServer server(CannedServer::Silence);
    // The timeout is far longer than any test run, so if destroying the engine waited for the
    // request, the test would hang here.
    Send({.url = server.Url(), .timeout = 24h});
    while (server.Requests().empty()) Step();
    engine.reset();
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
