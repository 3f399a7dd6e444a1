#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Reads gestures from the touches, in its frame hook. A mouse stands in for the second finger: its wheel
/// pinches, and with shift it rotates. Each report is the change since the last one.
class GestureRecognizer final : public Component {
public:
    /// How far a finger has to move before it pans. That way is part of the first report.
    float minimumPanCentimeters = 1;

    /// Of a lone finger, in screen pixels.
    Signal<Vec2> onPan;
    /// Degrees, clockwise.
    Signal<float> onRotation;
    /// The growth of the distance between two fingers, as a share of what it was when the second came down.
    Signal<float> onPinch;
    /// At the second release.
    Signal<> onDoubleTap;

private:
    /// What the fingers have done since the first came down.
    struct Stroke {
        Vec2 start;
        Vec2 reported;
        double startTime = 0;
        bool panning = false;
        bool hadTwoFingers = false;
    };
    struct Tap {
        Vec2 position;
        double time = 0;
    };

    void OnCreate() override;
    void OnFrame() override;

    void FollowWheel();
    void FollowTwoFingers(Vec2 span);
    void FollowPointer();
    void EndTap(Vec2 position);

    float _pixelsPerCentimeter = 1;
    std::optional<Stroke> _stroke;
    std::optional<Tap> _firstTap;
    /// From the first finger to the second, in the last frame.
    std::optional<Vec2> _span;
    float _startDistance = 1;
};
