#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

/// Calls `elapsed` on a thread of its own, once every interval of real time, from `Start` until `Stop`.
/// The callback must not touch the scene; it may stop the timer.
class WorkerTimer {
public:
    WorkerTimer(std::chrono::milliseconds interval, std::function<void()> elapsed);
    /// Waits for a call in progress.
    ~WorkerTimer();

    /// Does nothing while the timer runs.
    void Start();
    void Stop();

private:
    void Run();

    const std::chrono::milliseconds _interval;
    const std::function<void()> _elapsed;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::chrono::steady_clock::time_point> _due;
    bool _closing = false;
    std::thread _thread;
};
