/*
 * Watches each frame for the space key or an editor request, and starts a routine that saves the
 * screen as a PNG named after the current time.
 */
#include "game/devtools/screenshot.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/screenshot.h"

namespace {

constexpr int ResolutionMultiple = 2;

}  // namespace

void screenshot::OnFrame() {
    // The exchange clears the request, so setting it once takes one picture. Outside the editor it
    // is not even read.
    const bool asked = Application::IsEditor() && std::exchange(TakeAShot, false);
    if (asked || Input::KeyPressed(Key::Space)) StartRoutine(Shoot());
}

Routine screenshot::Shoot() {
    // Waits for the frame to be finished, so that the picture holds all of it.
    co_await EndOfFrame();
    const std::filesystem::path file =
        Application::DataFolder() / Format("shot_{0}.png", static_cast<float>(Time::Now()));
    Screenshot::Save(file, ResolutionMultiple);
    Log::Info("Screenshot saved as {0}", file.filename().string());
}
