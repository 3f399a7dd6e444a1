#include "content/content.h"

#include "content/scenes/splash_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/scene/scenes.h"

void RegisterContent(std::string_view /*firstScene*/) {
    Scenes::Register(StartScene());
    Scenes::Register(SplashScene());
}
