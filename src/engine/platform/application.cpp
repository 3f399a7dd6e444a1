/*
 * Keeps the start options, the session's id and the wish to quit in globals that `Start` sets and
 * the other functions read, so `Start` has to run before their answers mean anything.
 */
#include "engine/platform/application.h"

#include <memory>

#include <SDL_filesystem.h>

#include "engine/core/failures.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/digest.h"
#include "engine/platform/files.h"

namespace {

EngineOptions started;
std::int64_t sessionId = 0;
bool quitRequested = false;

}  // namespace

std::string Application::Version() {
    return PULP_VERSION;
}

Platform Application::GetPlatform() {
    return started.platform;
}

const std::filesystem::path& Application::DataFolder() {
    return started.dataFolder;
}

std::filesystem::path Application::DefaultDataFolder() {
    // SDL allocates this string, so SDL has to free it.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "Pulp"), SDL_free);
    if (!folder)
        throw FatalError("There is no home folder to save the game in: name a folder with --data-dir.");
    return folder.get();
}

std::string Application::DeviceId() {
    // A script replays the same on every machine. The machine's own id is hashed so that it never leaves.
    const std::string machine = started.scripted ? "" : Files::Read("/etc/machine-id").value_or("");
    // Another prefix would give each device a new id.
    return Digest::Sha256("Pulp device " + machine).substr(0, 32);
}

std::int64_t Application::SessionId() {
    return sessionId;
}

std::int64_t Application::SessionMilliseconds() {
    return static_cast<std::int64_t>(Time::HostNow() * 1000);
}

void Application::Quit() {
    // Only notes the wish: the host has to ask `IsQuitRequested`.
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

void Application::Start(const EngineOptions& options) {
    started = options;
    // This follows a simulated clock, so `Clock::Start` must come first for a simulated date to
    // count. Clearing the request below keeps an earlier run from ending this one.
    sessionId = Clock::UtcNow().UnixSeconds();
    quitRequested = false;
}
