/*
 * Builds the loading screen: a title, a bar and a line of progress text on plain ink.
 * `LoadAsyncScene` gets the bar's slider and the text to report through, and the name of the scene
 * to load next.
 */
#include "content/scenes/start_scene.h"

#include "content/theme/pieces.h"
#include "engine/ui/slider.h"
#include "game/screens/load_async_scene.h"
#include "game/screens/scene_changer.h"

using namespace Theme;

namespace {

Slider& LoadingBar(Node& screen) {
    Image& fill = Bar(screen, "slider", At({0, -50}, {440, 32}), "Fill", Palette::Orange,
                      Colors::White.WithAlpha(0.12f));
    // `Bar` returns the fill, so the slider is put on the fill's parent, the track, and is given
    // the fill as the part it moves.
    auto& slider = fill.GetNode().Parent()->Add<Slider>();
    slider.SetParts(fill.GetRect());
    return slider;
}

void Build() {
    Node::Create("SceneChanger").Add<SceneChanger>();

    // The video that follows opens on the same plain ink.
    Node& screen = MakeCanvas(Node::Create("LoadAsyncScene"), Order::Screens);
    Backdrop(screen, "Backdrop", Palette::Ink, Palette::Ink);
    Title(screen, "Title", "Pulp", At({0, 90}, {440, 170}), 120, Palette::Cream);

    auto& loading = screen.Add<LoadAsyncScene>();
    loading.slider = LoadingBar(screen);
    loading.progress = Text(screen, "progress", "", At({0, -116}, {440, 48}), 30, Palette::Cream);
    // It has to match the name in `SplashScene`'s definition.
    loading.nextSceneName = "Splash";
}

}  // namespace

SceneDefinition StartScene() {
    return {.name = "Start", .build = Build};
}
