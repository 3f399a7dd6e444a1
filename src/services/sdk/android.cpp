#include "services/sdk/android.h"

#include "engine/core/log.h"

void Qm::AndroidImplementation::init() const {
    if (!Phone::IsConnected()) Log::Warning("There is no Android activity, so the SDK will not answer");
}
