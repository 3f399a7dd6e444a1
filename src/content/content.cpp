/*
 * Puts the kit's templates and the game's scenes into their registries, in a fixed order because a
 * scene's number follows from it.
 */
#include "content/content.h"

#include "content/kit/kit.h"
#include "content/scenes/cutter_3d_scene.h"
#include "content/scenes/debug_scene.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/level_editor_scene.h"
#include "content/scenes/splash_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/scene/scenes.h"

void RegisterContent(std::string_view firstScene) {
    RegisterKitTemplates();
    Scenes::Register(StartScene());
    SceneDefinition gameplay = GameplayScene();
    SceneDefinition variant = SwipeLimitScene();
    // Asking for the variant makes it scene 1 and the usual gameplay scene number 2. Both stay
    // registered, so either can still be loaded.
    if (firstScene == variant.name) std::swap(gameplay, variant);
    Scenes::Register(std::move(gameplay));
    Scenes::Register(std::move(variant));
    Scenes::Register(SplashScene());
    Scenes::Register(LevelEditorScene());
    Scenes::Register(DebugScene());
    Scenes::Register(Cutter3DScene());
}
