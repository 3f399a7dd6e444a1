/*
 * Assembles a scene that plays a level, in an order set by what each part needs. The start-up
 * services come first, then the world, then the screens, which take references to parts of the
 * world. The shop, dialogs and debug openers are attached to the finished `GameScreens`. The two
 * scene definitions differ just in the options they pass.
 */
#include "content/scenes/gameplay_scene.h"

#include "content/cash_bar/cash_bar.h"
#include "content/devtools/debug_openers.h"
#include "content/kit/kit.h"
#include "content/knives/coin_display.h"
#include "content/knives/knife_shop.h"
#include "content/screens/exit_dialog.h"
#include "content/screens/game_screens.h"
#include "framework/startup/game_initializer.h"
#include "framework/text/localization_manager.h"
#include "game/effects/camera_movement_handler.h"

GameplayWorld BuildGameplayScene(const GameplayOptions& options) {
    // First, because the others fetch its services when they are created.
    Node& startUp = Node::Create("StartUp");
    // The reference is kept because two of its fields can be filled only after the screens are
    // built.
    auto& initializer = startUp.Add<Ferrobin::GameName::GameInitializer>();
    startUp.Add<LocalizationManager>();

    const GameplayWorld world = BuildGameplayWorld(options);
    const GameScreens screens =
        BuildGameScreens(*world.flow, *world.bonusLevels, *world.cutting, *world.fovAdjuster);
    initializer.canvasManager = screens.canvasManager;
    initializer.textAppearPrefab = FloatingTextTemplate();
    for (const Ref<Node>& gauge : {screens.blenderMeter, screens.allowance})
        world.cameraMoves->FirstMovement.ObjectsToHideBeforeCameraMovement.push_back(gauge);
    BuildCoinDisplay(screens);
    BuildKnifeShop(screens);
    BuildExitDialog(screens);
    AddDebugOpeners(screens);
    // Without a level to load, as in the level editor, the cash bar and the kit are left out.
    if (options.loadsLevel) {
        BuildCashBar(screens);
        BuildKit(*screens.startGame);
    }
    return world;
}

SceneDefinition GameplayScene() {
    // The lambda drops the returned world, which a caller such as the level editor could use but a
    // scene's build function does not need.
    return {"Gameplay", [] { BuildGameplayScene({}); }};
}

SceneDefinition SwipeLimitScene() {
    return {"SwipeLimit", [] {
                BuildGameplayScene({.trailMode = true,
                                    .swipeLimit = SwipeSlicingLimitEnum::Time,
                                    .fastForward = true,
                                    .pouring = PouringMode::None});
            }};
}
