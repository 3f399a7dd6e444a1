/*
 * Launches a minimal game scene and checks what the start-up writes to the save file, announces as
 * user id and offers as a service, then covers the forwarding of pause and quit and the hand-over
 * from splash screen to game. The first fixture registers the scene and connects its listener in
 * the constructor, so both are in place before a test calls LoadGame, and each announced id is
 * appended to a shared list. The second fixture builds a video and a splash node and checks the
 * active scene just before and just after the expected moment.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "framework/events/event_manager.h"
#include "framework/events/service_locator.h"
#include "framework/save/save_system_json.h"
#include "framework/startup/app_state_reader.h"
#include "framework/startup/custom_user_id.h"
#include "framework/startup/game_initializer.h"
#include "framework/startup/splash_screen.h"
#include "framework/widgets/canvas_manager.h"
#include "framework/widgets/scene_objects.h"
#include "support/engine_test.h"

using namespace Ferrobin;
using Ferrobin::Events::OnCustomUserIdGenerated;
using Framework::SaveSystemJson;
using testing::ElementsAre;

namespace {

class StartUpTest : public EngineTest {
protected:
    StartUpTest() {
        Scenes::Register({"Game", [] {
                              Node& startUp = Node::Create("StartUp");
                              auto& initializer = startUp.Add<GameName::GameInitializer>();
                              initializer.canvasManager = startUp.Add<Framework::CanvasManager>();
                          }});
        const auto note = [this](const OnCustomUserIdGenerated& event) { announced.push_back(event.UserId); };
        Framework::EventManager().Connect<OnCustomUserIdGenerated>({Owner::Process(), note});
    }

    void LoadGame() {
        Scenes::Load("Game");
        Step(2);
    }

    /// A second launch on a file that holds this user id, in its stored form, rewrites nothing but the count.
    void ExpectALaterLaunchToKeep(const std::string& storedId) {
        // Each stored value is JSON text inside a JSON string, so storedId must arrive with its
        // inner quotes already escaped, as \"me\". The same prefix is used for the file written
        // and the file expected, which leaves the count, 1 before and 2 after, as the one
        // permitted difference.
        const std::string kept =
            R"({"installDate":"\"2020-01-02T03:04:05.1234567+08:00\"","customUserId":")" + storedId + R"(",)";
        dataFolder.Write("SaveData", kept + R"("sessionNumber":"1"})");
        LoadGame();
        EXPECT_EQ(dataFolder.Read("SaveData"), kept + R"("sessionNumber":"2"})");
    }

    std::vector<std::string> announced;
};

TEST_F(StartUpTest, TheFirstLaunchIsCountedOnceHoweverOftenTheSceneLoads) {
    LoadGame();
    Framework::ICanvasManager* canvases = nullptr;
    TryGetService(canvases);
    EXPECT_NE(canvases, nullptr);

    // A rate other than 60 is set on purpose, so reading 60 after the second load proves that the
    // start-up applied it again.
    Time::SetTargetFrameRate(30);
    LoadGame();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Logged("Service of type"), 0);
    // The pointer still holds the first scene's manager here, so the null below also shows that
    // TryGetService overwrites it when it finds nothing.
    TryGetService(canvases);
    EXPECT_EQ(canvases, nullptr) << "it went with the first scene";

    const SaveSystemJson file;
    // Two loads in one process leave the count at 1, and announced holds exactly one id, equal to
    // the saved one.
    EXPECT_EQ(file.GetValue<int>("sessionNumber"), 1);
    EXPECT_EQ(file.GetValue<DateTime>("installDate").Date(), Clock::Today());
    EXPECT_THAT(announced, ElementsAre(file.GetValue<std::string>("customUserId")));
    EXPECT_THAT(announced, ElementsAre(testing::MatchesRegex("[0-9a-f]{64}")));
}

TEST_F(StartUpTest, ALaterLaunchChangesOnlyTheCount) {
    ExpectALaterLaunchToKeep(R"(\"me\")");
    EXPECT_THAT(announced, ElementsAre("me"));
}

TEST_F(StartUpTest, OddStoredValuesDoNotStopTheLaunch) {
    // The count is already the largest 32-bit signed int and must stay there instead of wrapping
    // to a negative number. The unreadable date is left as it was, while the unusable id is
    // written back as null.
    dataFolder.Write("SaveData", R"({"installDate":"7","customUserId":"[]","sessionNumber":"2147483647"})");
    LoadGame();
    EXPECT_EQ(dataFolder.Read("SaveData"),
              R"({"installDate":"7","customUserId":"null","sessionNumber":"2147483647"})");
}

TEST_F(StartUpTest, AStoredEmptyIdIsKeptAsAnEmptyText) {
    ExpectALaterLaunchToKeep(R"(\"\")");
    EXPECT_THAT(announced, ElementsAre(""));
}

TEST_F(StartUpTest, OnlyAReaderWithABusForwardsPauseAndQuit) {
    Framework::EventManager bus;
    std::string heard;
    bus.Connect<Events::OnAppPauseChanged>(
        {Owner::Process(), [&heard](const auto& event) { heard += event.Paused ? "paused " : "resumed "; }});
    bus.Connect<Events::OnAppQuit>({Owner::Process(), [&heard](const auto&) { heard += "quit"; }});
    Node& listening = Node::Create("Listening");
    listening.Add<AppStateReader>().Init(bus);
    // Without this the listening node would go when LoadGame replaces the scene, and nothing would
    // be heard.
    listening.Add<Framework::PersistAcrossScenes>();

    // The start-up adds a reader of its own, without a bus.
    LoadGame();
    engine->NotifyPause(true);
    engine->NotifyPause(false);
    // Tearing down the engine is what triggers the quit event. The bus and the string are locals
    // of the test, so they are still alive to receive it.
    engine.reset();
    EXPECT_EQ(heard, "paused resumed quit");
}

class SplashScreenTest : public EngineTest {
protected:
    SplashScreenTest() {
        Scenes::Register({"Splash", [] {}});
        Scenes::Register({"Game", [] {}});
        player.video = "video/splash.ogv";
        splash.videoPlayer = player;
    }

    // Brackets the moment: for 2.1 the scene must not be Game at 2.05 s and must be Game at 2.2 s.
    void ExpectHandOverAt(float seconds) {
        StepSeconds(seconds - 0.05f);
        EXPECT_NE(Scenes::ActiveName(), "Game");
        StepSeconds(0.15f);
        EXPECT_EQ(Scenes::ActiveName(), "Game");
    }

    VideoPlayer& player = Node::Create("Video").Add<VideoPlayer>();
    Framework::SplashScreen& splash = Node::Create("Splash").Add<Framework::SplashScreen>();
};

TEST_F(SplashScreenTest, HandsOverShortlyAfterTheVideo) {
    ExpectHandOverAt(2.1f);
}

TEST_F(SplashScreenTest, CutsALongVideoShort) {
    splash.forceLoadTime = 1;
    ExpectHandOverAt(1);
}

TEST_F(SplashScreenTest, HandsOverEvenIfTheVideoNeverPlays) {
    // Stopping the player as soon as it starts means playback never runs to its end, so the
    // hand-over has to come from the time limit, left here at its default.
    player.onStarted.Add({splash, [this] { player.Stop(); }});
    ExpectHandOverAt(5);
}

}  // namespace
