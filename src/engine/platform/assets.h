#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game. A name is a path below the assets folder, with its extension:
/// "sounds/splash.wav". No name leads out of that folder. Any thread may call these.
namespace Assets {

/// The nearest "assets" folder beside the executable or above it. A `FatalError` when there is none.
const std::filesystem::path& Folder();

bool Exists(std::string_view name);
/// A `FatalError` when there is no such asset.
std::filesystem::path PathOf(std::string_view name);
/// The asset's bytes. A `FatalError` when there is no such asset.
std::string Read(std::string_view name);
/// The names of the assets in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Assets
