#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

class HingeJoint2D;

/// One cut of one object.
struct Slice {
    /// The slicer's node; empty for a cut made without one.
    Ref<Node> slicer;
    /// The object being cut.
    Ref<Node> target;
    /// Where the blade first enters the object and last leaves it, in world space.
    Vec2 entry;
    Vec2 exit;
    /// Empty until the cut has been made.
    std::vector<Ref<Node>> pieces;
};

/// An event whose handlers are asked beforehand: all of them are called, and one false refuses. A handler
/// ends with its object.
///
///     SliceEvents::OnSlice().Add(this, &Referee::OnSliceEvent);
template <class Subject>
class RefusableEvent {
public:
    template <class T>
    void Add(T* object, bool (T::*handler)(Subject&)) {
        _handlers.Add(Wrap(object, handler));
    }

    /// Removes the object's latest handler.
    template <class T>
    void Remove(T* object, bool (T::*handler)(Subject&)) {
        _handlers.Remove(Wrap(object, handler));
    }

    bool Allows(Subject& subject) const {
        bool allowed = true;
        _handlers(subject, allowed);
        return allowed;
    }

private:
    template <class T>
    static Listener<Subject&, bool&> Wrap(T* object, bool (T::*handler)(Subject&)) {
        return {object, [=](Subject& subject, bool& allowed) { allowed &= (object->*handler)(subject); }};
    }

    Signal<Subject&, bool&> _handlers;
};

namespace SliceEvents {

/// Before every cut by any slicer. What a handler changes on the target shows on the pieces.
RefusableEvent<const Slice>& OnSlice();
/// Before any slicer removes a hinge.
RefusableEvent<HingeJoint2D>& OnJointCut();

}  // namespace SliceEvents
