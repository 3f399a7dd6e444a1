/*
 * Builds the opening video and the component that leads on to the gameplay scene. One
 * `VideoPlayer` is shared: the `VideoImage` shows its picture, and the `SplashScreen` refers to it
 * as well.
 */
#include "content/scenes/splash_scene.h"

#include "content/theme/pieces.h"
#include "content/warm_up.h"
#include "engine/video/video_image.h"
#include "engine/video/video_player.h"
#include "framework/startup/splash_screen.h"
#include "game/scene_names.h"

namespace {

void Build() {
    Node& screen = Theme::MakeCanvas(Node::Create("SplashScreen"), Theme::Order::Screens);
    Node& video = Theme::Group(screen, "videoPlayer");
    auto& player = video.Add<VideoPlayer>();
    player.video = "video/splash.ogv";
    auto& picture = video.Add<VideoImage>();
    picture.player = player;
    // The same ink as the backdrop of the loading screen, so the change of scene does not flash.
    picture.placeholder = Palette::Ink;

    auto& splash = screen.Add<Ferrobin::Framework::SplashScreen>();
    splash.videoPlayer = player;
    splash.sceneToLoad = GameplaySceneIndex;
}

}  // namespace

SceneDefinition SplashScene() {
    return {.name = "Splash", .build = Build, .warmUp = WarmUpJobs};
}
