#pragma once

#include "engine/core/signal.h"

namespace QMTOOL {

/// Tells the home page that a conversation's unread count or last line has changed.
struct EventAction {
    static inline Signal<> worldUpdateData;
    static inline Signal<> cityUpdateData;
    static inline Signal<> systemUpdateData;
};

}  // namespace QMTOOL
