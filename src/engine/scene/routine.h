#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

class Component;
struct RunningRoutine;

// What a routine can wait for, besides another routine. Every wait but `EndOfFrame` ends in a later frame.

/// Game time: stands still while the time scale is 0.
struct Seconds {
    explicit Seconds(float seconds) : value(seconds) {}
    float value;
};
struct RealSeconds {
    explicit RealSeconds(float seconds) : value(seconds) {}
    float value;
};
struct NextFrame {};
/// After this frame's layout and draw list.
struct EndOfFrame {};

/// A timed routine. It does nothing until it is given to `Component::StartRoutine` or awaited:
///
///     Routine Door::Open(float delay) {
///         co_await Seconds(delay);
///         co_await Swing();
///     }
///
/// Take parameters by value, and write routines as methods or functions: a lambda's captures do not
/// survive the first wait. A method of a tracked object also ends when that object is destroyed,
/// whoever started it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Parameters>
        requires std::is_base_of_v<Tracked, std::remove_cvref_t<Self>> promise_type(Self& object,
                                                                                    const Parameters&...)
            : self(&object) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Routine inner);

        Owner self = Owner::Process();
        RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine. It goes on when this handle is dropped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const;
    /// A routine that stops itself still runs up to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> _routine;
};

/// For `Component` and the frame loop.
namespace Routines {
RoutineHandle Start(Component& host, Routine routine);
void StopAllOf(const Component& host);
void ResumeDue();
void ResumeEndOfFrame();
void Clear();
}  // namespace Routines
