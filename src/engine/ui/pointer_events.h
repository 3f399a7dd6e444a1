#pragma once

#include "engine/core/math.h"

// Any component can implement these. A press goes to the nearest node, from the graphic that was hit
// upward, with a down, up or click handler; every live handler on that node is called.

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last frame.
    Vec2 delta{0};
    int finger = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The press that began here has ended, wherever the pointer is, or a drag further up has taken it over.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released over the same receiver; comes after the up.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer has come over a graphic on or below this node.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The nearest one above a press gets it once the pointer has moved a little way.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The nearest one under the mouse gets the wheel's notches, positive away from the user.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};
