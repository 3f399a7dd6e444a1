#include "engine/platform/assets.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_api.h"
#include "services/identity/hongbao_call_back.h"
#include "services/reward/hongbao_msg.h"
#include "services/services_test.h"
#include "standins/backend/backend.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class PlayerIdentity : public ServicesTest {
protected:
    void Download(const std::string& url) {
        api->DownloadUrl(url,
                         {Owner::Process(), [this](const Sprite& picture) { pictures.push_back(picture); }});
    }

    Ref<HongBaoAPI> api = HongBaoAPI::Instance();
    std::vector<bool> logins;
    std::vector<Sprite> pictures;
};

TEST_F(PlayerIdentity, LoginStoresTheIdentityFetchesItsAvatarAndAsksOnlyOnce) {
    const StandInBackend backend({dataFolder.Path()});
    const std::string identity = R"({"openid":"o","accesstoken":"hush-6","nickname":"a#b","headimgUrl":")" +
                                 backend.AvatarUrl() + "\"}";
    api->Login(Into(logins));
    Reply("SocialManager", "LoginCallBack", "true");
    Reply("SocialManager", "GetUserInfoCallBack", identity + "#true");
    Step(3);
    EXPECT_EQ(Prefs::GetString("WECHAT"), identity);
    EXPECT_TRUE(HongBaoConfigData::WeChatHead);
    EXPECT_EQ(Logged("Social result = "), 1);
    EXPECT_EQ(Logged("hush-6"), 0);

    api->Login(Into(logins));
    EXPECT_THAT(logins, ElementsAre(true, true));
    EXPECT_THAT(phone.CallsTo("login"), ElementsAre(PhoneArguments{1}));
}

TEST_F(PlayerIdentity, ARefusedOrGarbledLoginFailsWithAToast) {
    Prefs::SetString("WECHAT", R"({"openid":"cut o)");
    EXPECT_EQ(HongBaoConfigData::UserInfo(), "");
    api->Login(Into(logins));
    Reply("SocialManager", "LoginCallBack", "false");
    for (const char* garbled : {R"({"openid":"o"}#false)", "junk#true", "{}#true"}) {
        api->Login(Into(logins));
        Reply("SocialManager", "LoginCallBack", "true");
        Reply("SocialManager", "GetUserInfoCallBack", garbled);
    }
    EXPECT_THAT(logins, ElementsAre(false, false, false, false));
    EXPECT_EQ(screens.toasts, std::vector<std::string>(4, "请登录微信"));
}

TEST_F(PlayerIdentity, TheCashAccountIsStoredAndItsTokenNeverLogged) {
    for (const char* damaged : {"", "[1]", R"({"data":{"userid":7}})", R"({"data":{"apiToken":"hush-7)"}) {
        Prefs::SetString("USERID", damaged);
        EXPECT_EQ(HongBaoConfigData::UserIDData().data.userid, "") << damaged;
    }
    api->UserLogin(Into(logins));
    Reply("NetCashManager", "GetNetCashInfoCallBack",
          R"(0#guest_login#{"data":{"apiToken":"hush-7","userid":"42"}})");
    Reply("NetCashManager", "GetNetCashInfoCallBack", "1#guest_login#down");
    EXPECT_THAT(logins, ElementsAre(true, false));
    EXPECT_EQ(HongBaoConfigData::UserIDData().data.userid, "42");
    EXPECT_EQ(Logged("hush-7"), 0);
}

TEST_F(PlayerIdentity, ABodyThatIsNoPictureIsAskedForAgainEveryTwoSeconds) {
    const CannedServer server(CannedServer::Reply("<html>"));
    Download(server.Url());
    StepSeconds(5);
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_THAT(pictures, ElementsAre());
}

TEST_F(PlayerIdentity, TheAppIconIsTheOnlyFileThatIsRead) {
    const std::string file = "file://" + Assets::PathOf("AppIcon.png").string();
    const CannedServer redirect(CannedServer::Reply("", 302, "Location: " + file + "\r\n"));
    Download(file);
    Download(redirect.Url());
    api->DownloadAvatar({.headimgUrl = std::string(HongBaoAPI::AppIconUrl)});
    Step(5);
    EXPECT_THAT(pictures, ElementsAre());
    EXPECT_FALSE(HongBaoConfigData::WeChatHead);

    Download(std::string(HongBaoAPI::AppIconUrl));
    Step(2);
    EXPECT_EQ(pictures.size(), 1u);
}

TEST_F(PlayerIdentity, TheCityLookupRetriesAndKeepsItsKeyOutOfTheLog) {
    const CannedServer failing(CannedServer::Reply("", 500));
    settings.geolocationUrl = failing.Url();
    api->GetLocationInfo();
    StepSeconds(1);
    EXPECT_THAT(failing.Requests(),
                ElementsAre(StartsWith("GET /location/ip?ak=" + settings.geolocationKey + "&coor=bd09ll ")));

    const StandInBackend backend({dataFolder.Path()});
    settings.geolocationUrl = backend.Url();
    StepSeconds(1.2f);
    EXPECT_EQ(HongBaoConfigData::GetCityName(), "杭州同城群");

    const CannedServer cityless(CannedServer::Reply(R"({"status":2})"));
    settings.geolocationUrl = cityless.Url();
    api->GetLocationInfo();
    Step();
    EXPECT_EQ(api->CityName, "杭州");
    EXPECT_EQ(Logged(settings.geolocationKey), 0);
    EXPECT_EQ(HongBaoAPI::GetCityName("津市市"), "津市");
    EXPECT_EQ(HongBaoAPI::GetCityName("香港"), "香港");
}

TEST_F(PlayerIdentity, TheReplySignalMarksTheUserOldInTheNextFrame) {
    Node::Create("CallBack").Add<HongBaoCallBack>();
    Step();
    HongBaoCallBack::hongBaoCallBack();
    EXPECT_TRUE(HongBaoMsg::IsNewUser());
    Step(2);
    EXPECT_EQ(Prefs::GetInt("ISNEWUSER"), 10);
    EXPECT_EQ(screens.systemRedraws, 1);
}

TEST_F(PlayerIdentity, ASingletonUsesTheFirstOfTwoAndStaysGoneOnceDestroyed) {
    struct Twin : MonoSingleton<Twin> {};
    const Ref<Twin> first = Node::Create("First").Add<Twin>();
    Node::Create("Second").Add<Twin>();
    EXPECT_EQ(Twin::Instance(), first);
    EXPECT_EQ(Logged("不应该存在多个单例！"), 1);

    api->GetNode().Destroy();
    Step();
    EXPECT_FALSE(HongBaoAPI::Instance());
}

}  // namespace
