/*
 * Hands calls from any thread to the frame loop through one queue under a mutex. The queue is
 * swapped out whole, then run or dropped.
 */
#include "engine/platform/main_loop.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/failures.h"

namespace {

std::mutex mutex;
std::vector<Listener<>> posted;

std::vector<Listener<>> TakePosted() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void MainLoop::Post(Listener<> call) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(call));
}

void MainLoop::RunPosted() {
    // The lock is already released here, so a call may itself post; that one waits for the next
    // run.
    for (const Listener<>& call : TakePosted()) Guarded(call.GetOwner(), call);
}

void MainLoop::Clear() {
    TakePosted();
}
