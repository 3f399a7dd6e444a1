/*
 * Posts pointer, wheel and key events and checks the sums of what the gesture recognizer reports.
 * The fixture's listeners add up every pan, turn, pinch and double tap, so a test compares totals
 * and not single callbacks. Each posted event is followed by a step, which puts successive events
 * into separate frames.
 */
#include "engine/input/gesture_recognizer.h"

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace {

using Phase = HostInput::Pointer::Phase;

class Gestures : public EngineTest {
protected:
    Gestures() {
        auto& gestures = Node::Create("Gestures").Add<GestureRecognizer>();
        gestures.onPan.Add({&gestures, [this](Vec2 translation) { panned += translation; }});
        gestures.onRotation.Add({&gestures, [this](float degrees) { rotated += degrees; }});
        gestures.onPinch.Add({&gestures, [this](float change) { pinched += change; }});
        gestures.onDoubleTap.Add({&gestures, [this] { ++doubleTaps; }});
        Step();
    }

    void Post(const HostInput::Event& event) {
        Input::Post(event);
        Step();
    }

    Vec2 panned{0};
    float rotated = 0;
    float pinched = 0;
    int doubleTaps = 0;
};

TEST_F(Gestures, APanWaitsForItsMinimumDistanceAndLosesNoneOfIt) {
    Press({100, 100});
    MoveTo({150, 100});
    // A move of 50 is still below the minimum distance. It is not lost: the final total is the
    // whole way from (100, 100) to (110, 120).
    EXPECT_EQ(panned, Vec2(0));
    MoveTo({200, 100});
    MoveTo({110, 120});
    Release();
    MoveTo({500, 500});
    EXPECT_EQ(panned, Vec2(10, 20));
}

TEST_F(Gestures, TwoFingersTurnAndPinchWithoutPanning) {
    Press({300, 300});
    Post(HostInput::Pointer{Phase::Press, {400, 300}, 1});
    // The second finger goes a quarter turn round the first at an unchanged distance of 100. The
    // next move doubles the distance to 200 without turning, which is reported as a change of 1.
    Post(HostInput::Pointer{Phase::Move, {300, 200}, 1});
    MoveTo({300, 400});
    Post(HostInput::Pointer{Phase::Release, {300, 200}, 1});
    Release();
    EXPECT_NEAR(rotated, 90, 1e-3);
    EXPECT_NEAR(pinched, 1, 1e-3);
    EXPECT_EQ(panned, Vec2(0));
}

TEST_F(Gestures, TheWheelPinchesAndWithShiftRotates) {
    Post(HostInput::Wheel{2});
    // Two wheel units pinch by 1, so one unit is worth 0.5. With Shift held, one unit turns by 15
    // degrees instead.
    EXPECT_EQ(Vec2(pinched, rotated), Vec2(1, 0));
    Post(HostInput::KeyChange{Key::Shift});
    Post(HostInput::Wheel{-1});
    EXPECT_EQ(Vec2(pinched, rotated), Vec2(1, -15));
}

TEST_F(Gestures, ADoubleTapIsTwoQuickTapsInOnePlace) {
    Click({100, 100});
    StepSeconds(1);
    Click({100, 100});
    // The first two taps are a second apart, and this one is 300 away from the tap before it, so
    // neither pair counts.
    Click({400, 100});
    EXPECT_EQ(doubleTaps, 0);
    Click({405, 100});
    // The tap before completed a pair with the one at (400, 100). This third one must not form
    // another pair with it.
    Click({405, 100});
    EXPECT_EQ(doubleTaps, 1);
}

}  // namespace
