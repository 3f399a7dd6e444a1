/*
 * Runs coroutines in step with the frame loop. `Routines::Start` puts a routine on a stack of its
 * own and resumes it at once; each `co_await` reaches an `await_transform`, which either records a
 * wait or pushes an inner routine. `ResumeDue` and `ResumeEndOfFrame` later continue those whose
 * wait is over, and then discard the ended ones.
 */
#include "engine/scene/routine.h"

#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

/// A started routine and the routines it is awaiting, innermost last.
struct RunningRoutine : Tracked {
    enum class Wait { Nothing, Deadline, EndOfFrame };

    explicit RunningRoutine(Component& component) : host(component) {}

    void Push(Routine routine) {
        routine._frame.promise().running = this;
        stack.push_back(std::move(routine));
    }

    void WaitFor(float seconds, TimeBase timeBase) {
        wait = Wait::Deadline;
        base = timeBase;
        deadline = Time::Now(base) + seconds;
        frame = Time::FrameCount();
    }

    bool IsRunning() const {
        const auto hasItsObject = [](const Routine& routine) {
            return routine._frame.promise().self.IsAlive();
        };
        // One destroyed object ends the whole stack, including the routines that await the one it
        // belongs to.
        return !stopped && host && !stack.empty() && std::ranges::all_of(stack, hasItsObject);
    }

    bool IsDue() const {
        // The frame check makes even a wait of 0 seconds last until a later frame, which is how
        // `NextFrame` works.
        return wait == Wait::Deadline && frame != Time::FrameCount() && Time::HasReached(deadline, base);
    }

    void Resume() {
        wait = Wait::Nothing;
        if (!Guarded(host, [this] { RunUntilWait(); })) stopped = true;
    }

    void RunUntilWait() {
        while (wait == Wait::Nothing && IsRunning()) {
            // Taken before resuming, because awaiting an inner routine changes the top of the
            // stack.
            const Routine::Frame top = stack.back()._frame;
            top.resume();
            if (!top.done()) continue;
            // Copied first, since popping destroys the coroutine frame that holds it. The rethrow
            // leaves the loop, so awaiting routines cannot catch the error, and `Resume` stops
            // them all.
            const std::exception_ptr error = top.promise().error;
            stack.pop_back();
            if (error) std::rethrow_exception(error);
        }
    }

    Ref<Component> host;
    std::vector<Routine> stack;
    Wait wait = Wait::Nothing;
    TimeBase base = TimeBase::Game;
    double deadline = 0;
    std::int64_t frame = 0;
    bool stopped = false;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>> routines;

template <class Predicate>
void ResumeWhere(Predicate isReady) {
    // A resumed routine may start others, which can reallocate the list, hence indices. The fixed
    // count leaves the new ones out of this pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (isReady(*routines[i])) routines[i]->Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    running->WaitFor(wait.value, TimeBase::Game);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    running->WaitFor(wait.value, TimeBase::Unscaled);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    // Unscaled time, so that the wait also ends while the time scale is 0.
    running->WaitFor(0, TimeBase::Unscaled);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    running->wait = RunningRoutine::Wait::EndOfFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    running->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    return _routine && _routine->IsRunning();
}

void RoutineHandle::Stop() {
    // Only marked, because the routine may be the one now running. It is freed after a later
    // resume pass.
    if (_routine) _routine->stopped = true;
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!host.GetNode().IsActiveInHierarchy()) {
        Log::Warning("A routine was not started because {0} is inactive", host.Describe());
        return {};
    }
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(host));
    running.Push(std::move(routine));
    // Runs up to the first wait, so the routine may have finished by the time the handle is
    // returned.
    running.Resume();
    return RoutineHandle(running);
}

void Routines::StopAllOf(const Component& host) {
    for (const auto& routine : routines) {
        if (routine->host.Get() == &host) routine->stopped = true;
    }
}

void Routines::ResumeDue() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.IsDue(); });
}

void Routines::ResumeEndOfFrame() {
    ResumeWhere(
        [](const RunningRoutine& routine) { return routine.wait == RunningRoutine::Wait::EndOfFrame; });
}

void Routines::Clear() {
    routines.clear();
}
