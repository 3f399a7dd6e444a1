/*
 * Runs a callback at intervals on its own thread, steered by a due time that is empty while the
 * timer is stopped. The loop looks at the state afresh after every wake, so early wakes do no
 * harm.
 */
#include "engine/platform/worker_timer.h"

using std::chrono::steady_clock;

// The thread starts here and uses the other members at once, so it must stay the last one
// declared.
WorkerTimer::WorkerTimer(std::chrono::milliseconds interval, std::function<void()> elapsed)
    : _interval(interval), _elapsed(std::move(elapsed)), _thread(&WorkerTimer::Run, this) {}

WorkerTimer::~WorkerTimer() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_one();
    _thread.join();
}

void WorkerTimer::Start() {
    const std::lock_guard lock(_mutex);
    if (_due) return;
    _due = steady_clock::now() + _interval;
    _changed.notify_one();
}

void WorkerTimer::Stop() {
    const std::lock_guard lock(_mutex);
    // Needs no notify: the thread wakes at the old time at the latest and finds nothing due.
    _due.reset();
}

void WorkerTimer::Run() {
    std::unique_lock lock(_mutex);
    while (!_closing) {
        if (!_due) {
            _changed.wait(lock);
        } else if (const steady_clock::time_point due = *_due; steady_clock::now() < due) {
            _changed.wait_until(lock, due);
        } else {
            // Set before the call, so that a `Stop` from the callback is not undone. The lock is
            // released because `Stop` takes it.
            _due = steady_clock::now() + _interval;
            lock.unlock();
            _elapsed();
            lock.lock();
        }
    }
}
