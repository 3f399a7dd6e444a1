#pragma once

#include <cstdint>

/// Game time follows the time scale; unscaled time does not.
enum class TimeBase { Game, Unscaled };

/// The frame's time. It moves only when the host advances a frame, so a script replays exactly.
namespace Time {

/// Seconds since the last frame. Game time takes no more than a tenth of a real second at once.
float Delta(TimeBase base = TimeBase::Game);
/// Seconds since the start of the program.
double Now(TimeBase base = TimeBase::Game);
inline float UnscaledDelta() {
    return Delta(TimeBase::Unscaled);
}
inline double Unscaled() {
    return Now(TimeBase::Unscaled);
}
/// Whether `Now` has reached a deadline, forgiving the rounding of summed frame times.
bool HasReached(double deadline, TimeBase base);

/// The real frame time averaged over the last few frames.
float SmoothDelta();
std::int64_t FrameCount();

/// Survives scene loads. A change shows from the next frame.
float Scale();
void SetScale(float scale);

/// Game seconds a physics step.
float FixedStep();
void SetFixedStep(float seconds);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Stops both time bases while something outside the game has the screen.
void SetHeld(bool held);
/// The frame time and its sum as the host gave them, held or not.
float HostDelta();
double HostNow();

/// Begins a frame. For the frame loop.
void Advance(float seconds);

}  // namespace Time
