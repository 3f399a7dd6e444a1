#include "standins/backend/backend.h"

#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/digest.h"
#include "support/engine_test.h"

using nlohmann::json;

namespace {

// Every signature here comes from md5sum, over the text in the comment beside it.

const json Configuration{{"isNewUser", true},
                         {"sign", "b811f36b73350d1389ca7b83d0b79adb"}};  // LAPItruereqsalt8
const json FirstTier{{"amount", "0.3"},
                     {"type", 1},
                     {"openid", "O"},
                     {"accessToken", "T"},
                     {"sign", "a5e1ac1e75b1201adea3dc2822e2d490"}};  // LAPIOT0.3reqsalt8

json With(json request, const json& changes) {
    request.update(changes);
    return request;
}

class BackendTest : public EngineTest {
protected:
    BackendTest() { Restart(); }

    void Restart() { backend.emplace(BackendOptions{dataFolder.Path(), "reqsalt8", "replys7"}); }

    HttpResponse Fetch(HttpRequest request) {
        HttpResponse result;
        Http::Send(std::move(request),
                   {Owner::Process(), [&](const HttpResponse& response) { result = response; }});
        Step();
        return result;
    }

    json PostRaw(const std::string& path, const std::string& body) {
        return json::parse(Fetch({backend->Url() + path, body, {{"Content-Type", "application/json"}}}).body);
    }

    json Post(const std::string& path, const json& fields) {
        const json identity{{"pid", "P"}, {"lsn", "L"}, {"appid", "A"}, {"imei", "I"}};
        return PostRaw(path, Base64::Encode(With(identity, fields).dump()));
    }

    json Configure() { return Post("/redpackDraw/v1", Configuration).at("data"); }
    json Withdraw(const json& request) { return Post("/redpackwithdraw/v1", request); }

    std::optional<StandInBackend> backend;
};

TEST_F(BackendTest, SignsItsReplies) {
    // LAPI295reqsalt8
    const json balance =
        Post("/diamondtotalpoint/v4",
             {{"redBalance", 29}, {"videoNums", 5}, {"sign", "360d220db6517796e5cabe06ada841da"}});
    EXPECT_EQ(balance["sign"], "0cc1a48adb992deb206c2185acc885d8");      // LAPI2910000replys7
    EXPECT_EQ(Configure()["sign"], "6f2a93b35f9df467c8eec0289c65e300");  // LAPI1772445600replys7
}

TEST_F(BackendTest, PaysATierOnceAndRemembersItAcrossRuns) {
    const json before = Configure();
    ASSERT_EQ(before["withdrawActivity"].size(), 3u);
    EXPECT_EQ(before["withdrawActivity"][0]["amount"], 0.3);

    const json paid = Withdraw(FirstTier);
    EXPECT_EQ(paid["error"], 0);
    EXPECT_EQ(paid["withdrawHistory"].at(0)["amount"], "0.3元");

    Restart();
    Clock::Start(Clock::Now().AddDays(3));
    EXPECT_EQ(Post("/redpackwithdraw/v2", FirstTier)["errmsg"], "already paid");
    const json after = Configure();
    EXPECT_EQ(after["withdrawHistory"], paid["withdrawHistory"]);
    EXPECT_EQ(after["withdrawActivity"][0]["isComplete"], true);
    EXPECT_EQ(after["withdrawActivity"][1]["isComplete"], false);
    EXPECT_EQ(after["loginDays"], 2);
}

TEST_F(BackendTest, RefusesWhatIsForgedOrMalformed) {
    const std::pair<json, const char*> cases[] = {
        {{{"amount", "0.5"}, {"type", 2}}, "wrong signature"},
        {{{"imei", "other"}}, "wrong signature"},
        {{{"type", 3}}, "no such tier"},
        {{{"type", "1"}}, "malformed request"},
        {{{"openid", ""}, {"accessToken", "OT"}}, "no account"},
    };
    for (const auto& [changes, reason] : cases) {
        const json reply = Withdraw(With(FirstTier, changes));
        EXPECT_EQ(reply["errmsg"], reason) << changes;
        EXPECT_NE(reply["error"], 0) << changes;
    }
    for (const std::string& body : {FirstTier.dump(), Base64::Encode("[]"), std::string()}) {
        EXPECT_EQ(PostRaw("/redpackwithdraw/v1", body)["errmsg"], "malformed request") << body;
    }
    EXPECT_TRUE(Configure()["withdrawHistory"].empty());
}

TEST_F(BackendTest, KeepsADamagedLedgerAsideAndPaysNothingThatItCannotRecord) {
    const std::filesystem::path ledger = dataFolder.Write("StandInLedger.json", R"({"payouts": 1})");
    Restart();
    EXPECT_EQ(dataFolder.Read("StandInLedger.json.damaged"), R"({"payouts": 1})");

    std::filesystem::remove(ledger);
    std::filesystem::create_directory(ledger);
    EXPECT_NE(Withdraw(FirstTier)["error"], 0);
    std::filesystem::remove(ledger);
    EXPECT_EQ(Withdraw(FirstTier)["error"], 0);
}

TEST_F(BackendTest, ServesTheDevicesDateACityAndAnAvatar) {
    ASSERT_EQ(backend->DateSources().size(), 3u);
    for (const std::string& url : backend->DateSources()) {
        EXPECT_EQ(Fetch({url}).Header("Date"), "Mon, 02 Mar 2026 10:00:00 GMT") << url;
    }
    const json location = json::parse(Fetch({backend->Url() + "/location/ip?ak=&coor=bd09ll"}).body);
    EXPECT_EQ(location["content"]["address_detail"]["city"], "杭州市");
    EXPECT_TRUE(Fetch({backend->AvatarUrl()}).body.starts_with("\x89PNG"));
}

}  // namespace
