/*
 * Counts the exceptions that `Guarded` catches and logs them even while the log is off.
 */
#include "engine/core/failures.h"

#include "engine/core/log.h"

namespace {
int failureCount = 0;
}

int Failures::Count() {
    return failureCount;
}

void Failures::Report(const Owner& owner, const std::exception& error) {
    ++failureCount;
    Log::Fault(Format("Exception in {0}: {1}", owner.Describe(), error.what()));
}
