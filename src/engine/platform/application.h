#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// What the program says it runs on. The desktop build answers `Android` unless a setting says otherwise.
enum class Platform { Android, Editor, Desktop };

struct EngineOptions;

namespace Application {

std::string Version();
Platform GetPlatform();
inline bool IsMobile() {
    return GetPlatform() == Platform::Android;
}
inline bool IsEditor() {
    return GetPlatform() == Platform::Editor;
}

const std::filesystem::path& DataFolder();
/// The user's own folder for this game, made if need be. A `FatalError` when the user has none.
std::filesystem::path DefaultDataFolder();

/// 32 hexadecimal digits that stay the same for this machine and say nothing about it.
std::string DeviceId();
/// The analytics session is this run of the program.
std::int64_t SessionId();
std::int64_t SessionMilliseconds();

/// Asks the host to end the program after this frame.
void Quit();
bool IsQuitRequested();

/// For the engine.
void Start(const EngineOptions& options);

}  // namespace Application
