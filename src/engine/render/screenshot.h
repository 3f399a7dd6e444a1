#pragma once

#include <filesystem>

#include "engine/render/texture.h"

/// Pictures of the scene as it stands. Without a `Window`, the first one opens an offscreen context,
/// or throws `FatalError` when there is no GL.
namespace Screenshot {

struct Picture {
    Bitmap pixels;
    int drawCalls = 0;
};

/// At a multiple of the screen's resolution.
Picture Take(int multiple = 1);
/// Writes a PNG file and returns the number of draw calls. Throws when the file cannot be written.
int Save(const std::filesystem::path& file, int multiple = 1);

}  // namespace Screenshot
