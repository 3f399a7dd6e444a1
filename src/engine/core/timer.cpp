/*
 * Owns the delayed calls in one list, while a Timer refers to its entry without owning it. After
 * and Repeat add entries, Cancel marks one as ended, and RunDue calls what is due before it sweeps
 * out entries that are no longer pending.
 */
#include "engine/core/timer.h"

#include <optional>

#include "engine/core/failures.h"

struct ScheduledCall : Tracked {
    Listener<> call;
    TimeBase base = TimeBase::Game;
    double deadline = 0;
    std::optional<float> interval;
    std::int64_t frame = Time::FrameCount();
    bool ended = false;

    bool IsPending() const { return !ended && call; }
};

namespace {

std::vector<std::unique_ptr<ScheduledCall>> scheduled;

ScheduledCall& Schedule(float seconds, Listener<> call, TimeBase base) {
    ScheduledCall& entry = *scheduled.emplace_back(std::make_unique<ScheduledCall>());
    entry.call = std::move(call);
    entry.base = base;
    entry.deadline = Time::Now(base) + seconds;
    return entry;
}

}  // namespace

bool Timer::IsPending() const {
    return _call && _call->IsPending();
}

void Timer::Cancel() {
    if (_call) _call->ended = true;
}

Timer After(float seconds, Listener<> call, TimeBase base) {
    return Timer(Schedule(seconds, std::move(call), base));
}

Timer Repeat(float firstSeconds, float intervalSeconds, Listener<> call) {
    ScheduledCall& entry = Schedule(firstSeconds, std::move(call), TimeBase::Game);
    entry.interval = intervalSeconds;
    return Timer(entry);
}

void Timers::RunDue() {
    // The index and the fresh size matter, as a call may schedule another and make the vector
    // reallocate. Entries live on the heap, so the reference to the current one survives that.
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        ScheduledCall& entry = *scheduled[i];
        if (!entry.IsPending() || entry.frame == Time::FrameCount()) continue;
        if (!Time::HasReached(entry.deadline, entry.base)) continue;
        if (entry.interval) {
            // Slightly late keeps the rhythm, very late drops the missed beats. With an interval
            // of 1 and a deadline of 10, running at 10.02 sets 11, but running at 13 sets 13.5.
            entry.deadline = std::max(entry.deadline, Time::Now() - *entry.interval / 2) + *entry.interval;
        } else {
            entry.ended = true;
        }
        Guarded(entry.call.GetOwner(), entry.call);
    }
    std::erase_if(scheduled, [](const auto& entry) { return !entry->IsPending(); });
}

void Timers::Clear() {
    scheduled.clear();
}
