#pragma once

#include "engine/core/signal.h"

namespace MainLoop {

/// Has the call made early in the next frame, in the order posted, whatever the time scale. Any thread may
/// post a listener that was made on the main thread.
void Post(Listener<> call);

/// For the frame loop.
void RunPosted();
void Clear();

}  // namespace MainLoop
