#include <thread>

#include "engine/platform/digest.h"
#include "services/chat/hongbao_config_data.h"
#include "services/reward/encoder.h"
#include "services/reward/hongbao_data.h"
#include "services/reward/hongbao_msg.h"
#include "services/reward/hongbao_sender.h"
#include "services/services_test.h"
#include "standins/backend/backend.h"

using namespace Grellow;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

namespace {

const WechatUserInfo Player{.openid = "open-5", .accesstoken = "hush-6"};

std::string PostedJson(const std::string& request) {
    return Base64::Decode(request.substr(request.find("\r\n\r\n") + 4)).value_or("not Base64");
}

class RewardClient : public ServicesTest {
protected:
    void UseServer(const std::string& host, bool https = false) { settings.testHost = {host, https}; }

    void Withdraw(const TixianConfigActivity& tier, const std::optional<WechatUserInfo>& user = Player) {
        const auto note = [this](bool paid, const std::string& message) {
            withdrawals.emplace_back(paid, message);
        };
        HongBaoMsg::SendTixianToServer(user, tier, {Owner::Process(), note});
    }

    std::vector<std::pair<bool, std::string>> withdrawals;
    std::vector<bool> configurations;
};

class RewardClientAndBackend : public RewardClient {
protected:
    RewardClientAndBackend() {
        UseServer(backend.Host());
        DetectDate();
        HongBaoMsg::SendTixianConfigRequest(Into(configurations));
        Step();
    }

    StandInBackend backend{{dataFolder.Path(), settings.requestSalt, settings.replySalt}};
    std::vector<TixianConfigActivity>& tiers = HongBaoMsg::tixianConfigs;
};

TEST_F(RewardClientAndBackend, ReportsTheBalanceFetchesTheTiersAndPaysEachOnce) {
    EXPECT_TRUE(HongbaoData::haveSendAmount);
    EXPECT_THAT(configurations, ElementsAre(true));
    ASSERT_EQ(tiers.size(), 3u);

    Withdraw(tiers[0]);
    Step();
    EXPECT_TRUE(tiers[0].isComplete);
    ASSERT_EQ(HongBaoMsg::tixianRecords.size(), 1u);
    EXPECT_EQ(HongBaoMsg::tixianRecords[0].amount, "0.3元");

    Withdraw(tiers[0]);
    Step();
    EXPECT_THAT(withdrawals, ElementsAre(Pair(true, HasSubstr("成功")), Pair(false, HasSubstr("已提现"))));
}

TEST_F(RewardClientAndBackend, ASecondPressIsNotSentAndTheReplyMarksItsOwnTier) {
    // This reply replaces the list while the withdrawal is in flight.
    HongBaoMsg::SendTixianConfigRequest();
    Withdraw(tiers.at(0));
    Withdraw(tiers.at(1));
    Step();
    EXPECT_THAT(withdrawals, ElementsAre(Pair(false, "提现处理中，请稍候"), Pair(true, testing::_)));
    EXPECT_TRUE(tiers[0].isComplete);
    EXPECT_FALSE(tiers[1].isComplete);
    EXPECT_EQ(Logged("/redpackwithdraw"), 1);
}

TEST_F(RewardClientAndBackend, BothConfigurationRepliesGoToTheLastCallback) {
    std::vector<bool> first, second;
    HongBaoMsg::SendTixianConfigRequest(Into(first));
    HongBaoMsg::SendTixianConfigRequest(Into(second));
    Step();
    EXPECT_THAT(first, ElementsAre());
    EXPECT_THAT(second, ElementsAre(true, true));
}

// These frames do not wait for replies, so the worker and the main thread really overlap.
TEST_F(RewardClientAndBackend, TheEarlierClientKeepsItsOwnTiersAndMarksTheUserOld) {
    EXPECT_EQ(HongbaoData::GetSpecialHongbaoConf(), 0);
    EXPECT_TRUE(HongBaoMsg::IsNewUser());
    HongbaoData::SendTixianConfigRequest(Into(configurations));
    Step();
    EXPECT_THAT(configurations, ElementsAre(true, true));
    EXPECT_EQ(HongbaoData::GetSpecialHongbaoConf(), 1);
    EXPECT_FALSE(HongBaoMsg::IsNewUser());
}

TEST_F(RewardClientAndBackend, RepliesAreHandedOverWhileTheMainThreadGoesOn) {
    constexpr std::size_t Requests = 20;
    Http::Start(/*scripted=*/false);
    configurations.clear();
    for (std::size_t sent = 0; configurations.size() < Requests; Step()) {
        if (sent++ < Requests) HongBaoMsg::SendTixianConfigRequest(Into(configurations));
        tiers.clear();
        std::this_thread::yield();
    }
    Step();
    EXPECT_EQ(configurations.size(), Requests);
}

// The digests come from md5sum: printf %s 'L2A3P1I4290saltsalt' | md5sum
TEST_F(RewardClient, RequestsHaveTheServersFieldOrderAndSignatures) {
    const CannedServer server(CannedServer::Reply("{}"));
    UseServer(server.Host());
    HongBaoConfigData::SetAllMoney(0.29);
    DetectDate();
    HongBaoMsg::SendTixianConfigRequest();
    Step();
    Withdraw({.type = 2, .amount = 0.3f});
    Step();

    const std::vector<std::string> requests = server.Requests();
    ASSERT_THAT(requests,
                ElementsAre(StartsWith("POST /diamondtotalpoint/v4 "), StartsWith("POST /redpackDraw/v1 "),
                            StartsWith("POST /redpackwithdraw/v1 ")));
    EXPECT_THAT(requests[0], HasSubstr("Content-Type: application/json\r\n"));
    const std::string identity = R"({"pid":"P1","lsn":"L2","appid":"A3","imei":"I4",)";
    EXPECT_EQ(PostedJson(requests[0]),
              identity + R"("redBalance":29,"videoNums":0,"sign":"a897e3ec88fccaee02ffdf5d9dacdf75"})");
    EXPECT_EQ(PostedJson(requests[1]),
              identity + R"("isNewUser":true,"sign":"66f0e0e0d4a89fce0084f4f375055de7"})");
    EXPECT_EQ(PostedJson(requests[2]),
              identity + R"("amount":"0.3","openid":"open-5","accessToken":"hush-6","type":2,)"
                         R"("package":"test.pulp","sign":"83274dd5f6d664e641d2bfe5cabed872"})");
    EXPECT_FALSE(HongbaoData::haveSendAmount) << "the reply bore no signature";
}

TEST(Encoder, EncodesTheBytesOfTheNamedCharacterSet) {
    EXPECT_EQ(Encoder::EncodeBase64("元"), "5YWD");
    EXPECT_EQ(Encoder::EncodeBase64("元", "GB18030"), "1Ko=");
    EXPECT_EQ(Encoder::EncodeMD5("元", "GB18030"), "31dfe6e291cd357f41c690f77c1d02ae");
    EXPECT_EQ(Encoder::EncodeBase64("元", "ASCII"), "元");
    EXPECT_THROW(Encoder::EncodeMD5("元", "no such set"), std::invalid_argument);
}

TEST_F(RewardClient, ASignedConfigurationNeedsNothingElse) {
    DetectDate();
    // The digest of "L2A3P1I477pepper7".
    const CannedServer server(
        CannedServer::Reply(R"({"data":{"timestamp":"77","sign":"722d0a6eb7a1e58700575fbb1196e33d"}})"));
    UseServer(server.Host());
    HongBaoMsg::tixianConfigs.resize(1);
    HongBaoMsg::SendTixianConfigRequest(Into(configurations));
    Step();
    EXPECT_THAT(configurations, ElementsAre(true));
    EXPECT_TRUE(HongBaoMsg::tixianConfigs.empty());
}

TEST_F(RewardClient, EveryHostileReplyGivesOneFailureOnTheMainThread) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;
        int error = 1;
        std::string msg;
        bool https = false;
    };
    const auto ok = [](const std::string& body) { return CannedServer::Reply(body); };
    const std::string signedData = R"("data":{"timestamp":"77","sign":"722d0a6eb7a1e58700575fbb1196e33d")";
    const std::string sound = "{" + signedData + "}}";
    const Case cases[] = {
        {"garbage", ok("\xff\xfe<html>")},
        {"not HTTP", "hello\r\n"},
        {"empty", ok("")},
        {"no object", ok("[]")},
        {"deeply nested", ok(std::string(100'000, '[') + std::string(100'000, ']'))},
        {"no data", ok(R"({"error":0,"msg":"hi"})")},
        {"error of the wrong type", ok(R"({"error":"0",)" + signedData + "}}")},
        {"error beyond an int", ok(R"({"error":4294967296,)" + signedData + "}}")},
        {"tier of the wrong type",
         ok(R"({"msg":"hi",)" + signedData + R"(,"withdrawActivity":[{"amount":"1"}]}})")},
        {"wrong signature", ok(R"({"msg":"hi","data":{"timestamp":"77","sign":"0"}})"), 0, "hi"},
        {"server's error", ok(R"({"error":9,"msg":"no"})"), 9, "no"},
        {"error status", CannedServer::Reply(sound, 500)},
        {"silence", CannedServer::Silence},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + sound},
        {"huge", ok(sound + std::string(1 << 20, ' '))},
        {"untrusted certificate", ok(sound), 1, "", true},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        const CannedServer server(hostile.reply, hostile.https ? CannedServer::Security::SelfSigned
                                                               : CannedServer::Security::Plain);
        UseServer(server.Host(), hostile.https);
        int failures = 0;
        const auto succeed = [](const TixianConfigResponse&) { ADD_FAILURE() << "accepted"; };
        const auto fail = [&](const TixianConfigResponse& reply) {
            ++failures;
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_EQ(reply.error, hostile.error);
            EXPECT_EQ(reply.msg, hostile.msg);
        };
        HongbaoSender::SendToServer<TixianConfigResponse>(TixianConfigRequest(), {Owner::Process(), succeed},
                                                          {Owner::Process(), fail}, 1000);
        EXPECT_EQ(failures, 0);
        Step(3);
        EXPECT_EQ(failures, 1);
    }
}

TEST_F(RewardClient, AFailedWriteIsLoggedOnlyForARequestThatNeverWentOut) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;
        CannedServer::Security security = CannedServer::Security::Plain;
        /// What follows "写入数据"; empty when the write fails.
        std::string afterWrite;
        bool listening = true;
    };
    const Case cases[] = {
        {"silence", CannedServer::Silence, CannedServer::Security::Plain, "异常.Timeout was reached"},
        {"error status", CannedServer::Reply("{}", 500), CannedServer::Security::Plain,
         "异常.HTTP status 500"},
        {"untrusted certificate", CannedServer::Reply("{}"), CannedServer::Security::SelfSigned},
        {"nobody listening", CannedServer::Silence, CannedServer::Security::Plain, "", false},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.name);
        auto server = std::make_optional<CannedServer>(failure.reply, failure.security);
        UseServer(server->Host(), failure.security != CannedServer::Security::Plain);
        if (!failure.listening) server.reset();
        logLines.clear();
        HongbaoSender::SendToServer<TixianConfigResponse>(TixianConfigRequest(), {}, {}, 1000);
        Step(3);
        const auto written = std::ranges::find(logLines, "写入数据");
        if (failure.afterWrite.empty()) {
            EXPECT_EQ(Logged("写入数据失败 "), 1);
            EXPECT_EQ(Logged("异常."), 0);
            EXPECT_EQ(written, logLines.end());
        } else {
            EXPECT_EQ(Logged("写入数据失败"), 0);
            ASSERT_NE(written, logLines.end());
            ASSERT_NE(written + 1, logLines.end());
            EXPECT_EQ(written[1], failure.afterWrite);
        }
    }
}

TEST_F(RewardClient, NothingIsSentWithoutAUserOrTheDate) {
    HongBaoMsg::SendTixianConfigRequest(Into(configurations));
    Withdraw({}, std::nullopt);
    Withdraw({});
    Step();
    EXPECT_THAT(configurations, ElementsAre());
    EXPECT_THAT(withdrawals, ElementsAre(Pair(false, "用户信息错误"), Pair(false, "请检查网络")));
    EXPECT_EQ(Logged("SendToServer"), 0);
}

TEST_F(RewardClient, TheChannelChoosesTheHost) {
    settings.productionHost.address = "rewards.example";
    settings.testHost.address = "[::1]";
    phone.answers["getChannel"] = "my_hongbao_2";
    EXPECT_EQ(TixianRequest().url(), "http://[::1]:6107/redpackwithdraw/v1");
    phone.answers["getChannel"] = "store";
    EXPECT_EQ(TixianRequest().url(), "https://rewards.example:6601/redpackwithdraw/v2");
}

TEST_F(RewardClient, NoSecretReachesTheLogEvenWhenTheServerRepeatsIt) {
    const CannedServer server(
        CannedServer::Reply(R"({"error":3,"errmsg":"expected hush-6 with saltsalt, pepper7"})"));
    UseServer(server.Host());
    DetectDate();
    logLines.clear();
    Withdraw({});
    Step();
    EXPECT_EQ(Logged(R"("accessToken":"***")"), 1);
    EXPECT_EQ(Logged("expected *** with"), 1);
    for (const char* secret : {"hush-6", "saltsalt", "pepper7"}) EXPECT_EQ(Logged(secret), 0) << secret;
}

}  // namespace
