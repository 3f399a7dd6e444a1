/*
 * Passes lines from any thread to the sink or standard error, one at a time; `Write` obeys the
 * switch and `Fault` bypasses it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<bool> logEnabled = true;
std::mutex sinkMutex;
Log::Sink currentSink;

void Emit(LogLevel level, std::string_view line) {
    // The lock is held while the sink runs, so a sink must not log or call `SetSink` itself.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) return currentSink(level, line);
    constexpr const char* labels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", labels[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (logEnabled) Emit(level, line);
}

void Log::Fault(std::string_view line) {
    Emit(LogLevel::Error, line);
}

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}
