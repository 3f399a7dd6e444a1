/*
 * Holds each event in a function's static local, built on first use and shared by all callers.
 */
#include "engine/slicing/slice_events.h"

namespace SliceEvents {

RefusableEvent<const Slice>& OnSlice() {
    static RefusableEvent<const Slice> event;
    return event;
}

RefusableEvent<HingeJoint2D>& OnJointCut() {
    static RefusableEvent<HingeJoint2D> event;
    return event;
}

}  // namespace SliceEvents
