/*
 * Assembles the game in an order that its parts depend on. The content is registered before the
 * first scene's name is looked up; the phone, the backend and, for a window host, the window exist
 * before the engine; and the ports are connected before a scene is loaded. The settings are read
 * early and handed on to each part in turn.
 */
#include "app/app.h"

#include <malloc.h>

#include "app/ports.h"
#include "app/settings.h"
#include "content/content.h"
#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "services/reward/hongbao_sender.h"

namespace {

/// Left to itself, the allocator keeps the large blocks that rasterising a picture needs for a moment.
void ReturnLargeBlocksWhenFreed() {
    constexpr int Megabyte = 1 << 20;
    // From this size on, glibc gives a block a mapping of its own, which goes back to the system
    // as soon as it is freed. Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, Megabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * Megabyte);
}

}  // namespace

App::App(const LaunchOptions& options) {
    ReturnLargeBlocksWhenFreed();
    Settings settings = Settings::Load(options.settingsFile);
    RegisterContent(options.scene);
    const std::string firstScene = options.scene.empty() ? Scenes::NameAt(0) : options.scene;
    // An unknown name ends the launch here, before a window opens or the backend starts.
    if (!Scenes::Exists(firstScene))
        throw FatalError(Format("--scene: no scene is called \"{0}\"", firstScene));

    _phone.emplace(settings.phone);
    if (options.host == Host::Window) {
        Screen::SetSize(options.width, options.height);
        _window.emplace(WindowOptions{.title = "Pulp"});
    }

    const std::filesystem::path dataFolder =
        options.dataFolder.empty() ? Application::DefaultDataFolder() : options.dataFolder;
    _backend.emplace(BackendOptions{.dataFolder = dataFolder,
                                    .requestSalt = settings.services.requestSalt,
                                    .replySalt = settings.services.replySalt});
    settings.FallBackOn(*_backend);
    // The copy comes after the fallback, so that the services see the settings in their final
    // form.
    ServiceSettings::Get() = settings.services;
    _engine.emplace(EngineOptions{.dataFolder = dataFolder,
                                  .screenWidth = options.width,
                                  .screenHeight = options.height,
                                  .seed = options.seed,
                                  .scripted = options.host == Host::Script,
                                  .startDate = options.startDate,
                                  .platform = settings.platform});
    ConnectPorts();

    const std::string rewardOrigin = Grellow::HongbaoSender::Origin();
    Log::Info("Reward server: {0}",
              rewardOrigin == _backend->Url() ? "the stand-in on this machine" : rewardOrigin);
    Scenes::Load(firstScene);
    // Load only files a request. Applying it here means that the scene is in place when the
    // constructor returns.
    Scenes::ApplyRequests();
}
