#pragma once

#include "engine/core/signal.h"
#include "engine/core/time.h"

struct ScheduledCall;

/// A delayed or repeating call. It outlasts the deactivation of its owner, not its destruction, and
/// goes on when this handle is dropped.
class Timer {
public:
    Timer() = default;
    explicit Timer(Ref<ScheduledCall> call) : _call(call) {}

    bool IsPending() const;
    void Cancel();

private:
    Ref<ScheduledCall> _call;
};

/// Calls once, in a later frame.
Timer After(float seconds, Listener<> call, TimeBase base = TimeBase::Game);
/// Calls after `firstSeconds` and then every `intervalSeconds` of game time, at most once a frame.
Timer Repeat(float firstSeconds, float intervalSeconds, Listener<> call);

/// For the frame loop.
namespace Timers {
void RunDue();
void Clear();
}  // namespace Timers
