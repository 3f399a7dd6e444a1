/*
 * Runs the game in a window in real time: `main` hands `Play` to `RunFromCommandLine`, and `Play`
 * polls events, runs and presents a frame, then sleeps until the next beat, until a quit or a
 * closed window ends it.
 */
#include <chrono>
#include <thread>
#include <utility>

#include "app/app.h"
#include "engine/core/time.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

void Play(const LaunchOptions& options) {
    App app(options);
    Window& window = app.GetWindow();
    Engine& engine = app.GetEngine();

    bool paused = false;
    Stopwatch::time_point frameStart = Stopwatch::now();
    Stopwatch::time_point due = frameStart;
    while (!Application::IsQuitRequested()) {
        const WindowEvents events = window.PollEvents();
        if (events.closed) break;
        if (events.focused) engine.NotifyFocus(*events.focused);
        if (events.minimized) engine.NotifyPause(paused = *events.minimized);

        // Measured on paused passes too, so the first frame after a pause gets one pass's time,
        // not the length of the pause.
        const Stopwatch::time_point previous = std::exchange(frameStart, Stopwatch::now());
        if (!paused) {
            engine.RunFrame(Duration(frameStart - previous).count());
            window.Present();
        }

        // Frames keep a steady beat; after a slow one the beat starts afresh rather than catching up.
        const Stopwatch::duration period =
            Stopwatch::duration(std::chrono::seconds(1)) / Time::TargetFrameRate();
        // With a 20 ms period and the last beat at 100, the next is 120; if it is already 150,
        // then 150 becomes the beat.
        due = std::max(due + period, Stopwatch::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunFromCommandLine(argc, argv, Host::Window, Play);
}
