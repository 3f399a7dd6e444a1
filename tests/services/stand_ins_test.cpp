#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_rect.h"
#include "services/adverts/ad_manager.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_api.h"
#include "services/reward/hongbao_data.h"
#include "services/reward/hongbao_msg.h"
#include "services/sdk/ad_manager.h"
#include "services/sdk/core_manager.h"
#include "services/sdk/pay_manager.h"
#include "services/services_test.h"
#include "services/stores/carvella_save.h"
#include "standins/backend/backend.h"
#include "standins/phone/stand_in_phone.h"

// The services and the stand-ins share no code, so only here can a name or a reply text be seen to differ.

using testing::ElementsAre;

namespace {

class ServicesAndStandIns : public ServicesTest {
protected:
    ServicesAndStandIns() {
        settings.testHost = {backend.Host()};
        settings.geolocationUrl = backend.Url();
        std::ranges::copy(backend.DateSources(), settings.dateUrls.begin());
    }

    /// Leaves time for the replies that follow.
    void Tap(std::string_view path) {
        Step();
        for (const auto& control : Inspection::Controls()) {
            if (control.node->Path() != path) continue;
            Click(control.rect.Center());
            Step(6);
            return;
        }
        ADD_FAILURE() << path << " is not within reach";
    }

    static std::optional<Rect> Shown(std::string_view words) {
        for (const auto& shown : Inspection::Texts()) {
            if (shown.text.find(words) != std::string::npos) return shown.rect;
        }
        return std::nullopt;
    }

    StandInBackend backend{{dataFolder.Path(), settings.requestSalt, settings.replySalt}};
    StandInPhone standIn{{.avatarUrl = backend.AvatarUrl()}};
    std::vector<bool> results;
};

TEST_F(ServicesAndStandIns, APlayerLogsInAndIsPaid) {
    Node::Create("Date").Add<TimeManager1>();
    HongBaoConfigData::InItConfig();
    const Ref<HongBaoAPI> api = HongBaoAPI::Instance();
    api->Login(Into(results));
    Tap("Phone/Decline");
    api->Login(Into(results));
    Tap("Phone/Accept");
    ASSERT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(HongBaoConfigData::WeChatHead);
    EXPECT_EQ(HongBaoConfigData::GetCityName(), "杭州同城群");
    EXPECT_TRUE(HongbaoData::haveSendAmount);

    api->UserLogin({});
    HongBaoMsg::SendTixianConfigRequest();
    Step();
    EXPECT_NE(HongBaoConfigData::UserIDData().data.userid, "");

    HongBaoMsg::SendTixianToServer(api->WeChatInfo, HongBaoMsg::tixianConfigs.at(0), {});
    Step();
    EXPECT_TRUE(HongBaoMsg::tixianConfigs[0].isComplete);
    EXPECT_EQ(Logged(api->WeChatInfo.accesstoken), 0);
    EXPECT_EQ(Logged(HongBaoConfigData::UserIDData().data.apiToken), 0);
}

TEST_F(ServicesAndStandIns, OnlyAnAdvertWatchedToItsEndCounts) {
    Zt::ADManager::Instance().OpenAd("mission_tkvo", Into(results));
    Tap("Phone/Decline");
    Zt::ADManager::Instance().OpenAd("mission_tkvo", Into(results));
    StepSeconds(3);
    EXPECT_TRUE(Audio::IsPaused());
    Tap("Phone/Accept");

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(CarvellaSave::GetInt(SaveName::VIDEOTRUE), 1);
    EXPECT_GT(Prefs::GetInt("ECPMMISSION"), 0);
}

TEST_F(ServicesAndStandIns, ANativeAdvertLandsOnItsRectangle) {
    Screen::SetSize(1080, 2340);
    Node& canvas = Node::Create("Game").Add<Canvas>().SetReferenceResolution({720, 1280}).GetNode();
    UiRect& slot = UiRect::Of(canvas.AddChild("Slot"));
    slot.Place(Anchor::BottomLeft, {40, 100}, {400, 200});
    Step();

    Qm::ADManager::Instance().OpenYsAdWhenReady(slot, "load_msg");
    Step(2);
    const std::optional<Rect> caption = Shown("Advert placeholder");
    ASSERT_TRUE(caption);
    EXPECT_LT(glm::distance(caption->Center(), slot.ScreenRect().Center()), 2);

    Qm::ADManager::Instance().CloseAd("load_msg");
    Step();
    EXPECT_FALSE(Shown("Advert placeholder"));
}

TEST_F(ServicesAndStandIns, EveryQuestionHasAnAnswerAndEveryPageOpens) {
    using Core = Qm::CoreManager;
    for (const auto ask : {&Core::GetChannel, &Core::GetPrjid, &Core::GetLsn, &Core::GetAppid, &Core::GetImei,
                           &Core::GetPackageName, &Core::GetAppName}) {
        EXPECT_NE((Core::Instance().*ask)(), "");
    }
    EXPECT_TRUE(Qm::ADManager::Instance().IsAdBeOpenInLevel("game_out", 3));

    for (const auto open :
         {&Core::OpenPrivacyPolicy, &Core::OpenUserAgreementByWeb, &Core::OpenUserAgreementNoCompany,
          &Core::OpenFeedback, &Core::OpenWithdrawalHelp}) {
        (Core::Instance().*open)();
        Tap("Phone/Accept");
    }
    Qm::PayManager::Instance().OpenMoreGame();
    Tap("Phone/Accept");
    Qm::PayManager::Instance().OpenExitGame();
    Tap("Phone/Decline");
}

}  // namespace
