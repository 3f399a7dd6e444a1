/*
 * Runs the consent manager against a canned HTTP server and checks when the player is asked, what
 * callers are answered and what is saved. `Launch` starts a manager on the shared save, `Load`
 * makes the scene changes it reacts to, the fakes count popups and generated user ids, and `note`
 * collects the consent answers.
 */
#include "framework/consent/gdpr_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "framework/save/save_system_json.h"
#include "framework/startup/custom_user_id.h"
#include "support/canned_server.h"
#include "support/engine_test.h"

using namespace Ferrobin;
using Gdpr::GdprManager;
using testing::ElementsAre;

namespace {

struct Popup : Gdpr::IGdprUIManager {
    int shown = 0;

    bool PopupOn() const override { return shown > 0; }
    void Init(Gdpr::IGdprManager&) override {}
    void ShowPopUp() override { ++shown; }
    void WithdrawConsent() override {}
    void Accept() override {}
    void OpenPrivacyPolicy() override {}
    void OpenTermsOfService() override {}
};

struct UserIds : ICustomUserIdManager {
    int generated = 0;

    void GenerateCustomUserId() override { ++generated; }
};

class GdprManagerTest : public EngineTest {
protected:
    GdprManagerTest() {
        for (const char* name : {"Start", "Game", "Extra"}) Scenes::Register({name, [] {}});
    }

    // The braced return builds the manager directly in the caller's variable, with no copy or
    // move.
    GdprManager Launch(const CannedServer& server) { return {popup, userIds, save, nullptr, server.Url()}; }

    void Load(const char* scene) {
        Scenes::Load(scene);
        Step(2);
    }

    Popup popup;
    UserIds userIds;
    Framework::SaveSystemJson save;
    std::vector<bool> answers;
    const Listener<bool> note{Owner::Process(), [this](bool consent) { answers.push_back(consent); }};
};

TEST_F(GdprManagerTest, Status403MeansThatNobodyIsAsked) {
    const CannedServer server(CannedServer::Reply("", 403));
    GdprManager manager = Launch(server);
    // The question comes before the reply has been handled, so it is kept and answered later,
    // during the load.
    manager.CheckGdprConsent(note);
    EXPECT_TRUE(answers.empty());
    Load("Game");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(userIds.generated, 1);
    EXPECT_EQ(popup.shown, 0);
    EXPECT_EQ(dataFolder.Read("SaveData"), R"({"gdprApplicable":"false"})");
}

TEST_F(GdprManagerTest, Status200HoldsTheUserIdBackUntilThePlayerAccepts) {
    const CannedServer server(CannedServer::Reply("terms"));
    GdprManager manager = Launch(server);
    Load("Start");
    // The start scene does not raise the popup. The game scene does, and adding a further scene to
    // it does not raise it again.
    EXPECT_EQ(popup.shown, 0);
    Load("Game");
    Scenes::LoadAdditive("Extra");
    Step();
    EXPECT_EQ(popup.shown, 1);
    EXPECT_EQ(userIds.generated, 0);

    manager.Accept();
    manager.CheckGdprConsent(note);
    // Withdrawing turns the next answer to false and generates no second id.
    manager.WithdrawConsent();
    manager.CheckGdprConsent(note);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(userIds.generated, 1);
}

TEST_F(GdprManagerTest, NoAnswerMeansConsentIsNeededAndTheProbeIsNotRepeated) {
    const CannedServer hangsUp("");
    GdprManager first = Launch(hangsUp);
    Step();
    EXPECT_EQ(dataFolder.Read("SaveData"), R"({"gdprApplicable":"true"})");

    // This manager is a temporary that is gone after the statement. It goes by the saved "true",
    // so the server has still seen one request.
    Launch(hangsUp).CheckGdprConsent(note);
    Step();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(hangsUp.Requests().size(), 1u);
}

}  // namespace
