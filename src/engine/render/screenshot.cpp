/*
 * Builds the scene into a list of its own and has the current window capture it. The first call
 * without a window opens an offscreen one, which later calls find as the current window.
 */
#include "engine/render/screenshot.h"

#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/render/image_codec.h"
#include "engine/render/rendering.h"
#include "engine/render/window.h"

Screenshot::Picture Screenshot::Take(int multiple) {
    if (multiple < 1) throw std::invalid_argument("A screenshot's multiple must be at least 1");
    if (!Window::Current()) {
        // Never closed: by the time statics are destroyed, the driver may have shut down.
        [[maybe_unused]] static const Window* const offscreen = new Window({.offscreen = true});
    }
    DrawList list;
    Rendering::Build(list, static_cast<float>(multiple));
    Picture picture;
    picture.drawCalls = Window::Current()->Capture(list, picture.pixels);
    return picture;
}

int Screenshot::Save(const std::filesystem::path& file, int multiple) {
    const Picture picture = Take(multiple);
    // A failed write is only a false result here, so it is turned into an exception.
    if (!Files::Replace(file, ImageCodec::EncodePng(picture.pixels))) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    return picture.drawCalls;
}
