/*
 * Follows the game from its first scene through loading and the splash to the game scene, watching
 * the progress text and the stored count of starts.
 */
#include <gmock/gmock.h>

#include "content/scenes/splash_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/platform/prefs.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "game/screens/load_async_scene.h"
#include "support/engine_test.h"

using OpeningScenesTest = EngineTest;

TEST_F(OpeningScenesTest, TheStartIsCountedAndLeadsThroughLoadingAndTheSplashToTheGame) {
    SceneDefinition splash = SplashScene();
    // Four empty steps give the loading something to count without doing real work.
    splash.warmUp = [] { return std::vector<std::function<void()>>(4, [] {}); };
    Scenes::Register(StartScene());
    Scenes::Register({"Game", [] {}});
    Scenes::Register(splash);
    Prefs::SetInt("STARTGAMECARVELLA", 2);
    // Scenes are loaded by index here, and the start scene was registered first.
    Scenes::Load(0);
    Step();

    std::vector<std::string> shown;
    // The limit of 20 frames ends the loop even if the scene never changes.
    for (int frame = 0; frame < 20 && Scenes::ActiveName() == "Start"; ++frame) {
        const std::string& text = Find<LoadAsyncScene>()->progress->Text();
        // Records a text when it differs from the last one, so frames without progress add
        // nothing.
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        Step();
    }
    EXPECT_THAT(shown, testing::IsSupersetOf({"加载中0 %...", "加载中50 %...", "加载中100 %..."}));
    EXPECT_EQ(Scenes::ActiveName(), "Splash");
    EXPECT_EQ(Prefs::GetInt("STARTGAMECARVELLA"), 3);

    StepSeconds(2.3f);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
}
