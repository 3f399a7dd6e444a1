/*
 * Maps asset names to files below one folder, which is searched for on first use. `Resolve` turns
 * away names that could leave it; `Exists` and `List` treat these like missing files, while
 * `PathOf` and `Read` throw.
 */
#include "engine/platform/assets.h"

#include <algorithm>
#include <optional>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/platform/files.h"

namespace fs = std::filesystem;

namespace {

// For /opt/game/bin/run this tries /opt/game/bin, /opt/game, /opt and then the root. If the link
// cannot be read, the path is empty and the loop is skipped.
fs::path FindFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    for (fs::path place = executable; place.has_relative_path();) {
        place = place.parent_path();
        if (fs::is_directory(place / "assets", error)) return place / "assets";
    }
    throw FatalError(Format("There is no \"assets\" folder beside or above {0}: copy the game's one there.",
                            executable.string()));
}

/// Empty for a name that could lead out of the folder.
std::optional<fs::path> Resolve(std::string_view name) {
    const fs::path relative(name);
    const bool climbs = std::ranges::any_of(relative, [](const fs::path& step) { return step == ".."; });
    // Joining an absolute path would replace the folder altogether, and a zero byte would cut the
    // name short in system calls. Even "a/../b" is refused, though it stays inside.
    if (climbs || relative.is_absolute() || name.find('\0') != std::string_view::npos) return std::nullopt;
    return Assets::Folder() / relative;
}

FatalError Missing(std::string_view name) {
    return FatalError(
        Format("Cannot read the asset \"{0}\": restore it in {1} from a fresh copy of the game.", name,
               Assets::Folder().string()));
}

}  // namespace

const fs::path& Assets::Folder() {
    static const fs::path folder = FindFolder();
    return folder;
}

bool Assets::Exists(std::string_view name) {
    std::error_code error;
    const std::optional<fs::path> path = Resolve(name);
    return path && fs::is_regular_file(*path, error);
}

fs::path Assets::PathOf(std::string_view name) {
    if (!Exists(name)) throw Missing(name);
    return Folder() / name;
}

std::string Assets::Read(std::string_view name) {
    std::optional<std::string> bytes = Files::Read(PathOf(name));
    // The file may have gone since `PathOf` looked.
    if (!bytes) throw Missing(name);
    return std::move(*bytes);
}

std::vector<std::string> Assets::List(std::string_view folder) {
    const std::optional<fs::path> path = Resolve(folder);
    if (!path) return {};
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*path, error)) {
        // Names start from the assets folder, not from the one listed, so they can go straight to
        // `Read`.
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(Folder()));
    }
    std::ranges::sort(names);
    return names;
}
