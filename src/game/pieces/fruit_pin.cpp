/*
 * Tests the hinge's connected body every frame and destroys the pin's own node when the test
 * fails.
 */
#include "game/pieces/fruit_pin.h"

#include "engine/physics/hinge.h"
#include "game/pieces/slicable_data.h"

namespace {

constexpr double LeastHeldArea = 0.9;

}  // namespace

void FruitPin::OnFrame() {
    const Ref<HingeJoint2D> hinge = GetNode().Get<HingeJoint2D>();
    const Ref<Body2D> held = hinge ? hinge->ConnectedBody() : nullptr;
    // An empty optional compares less than a number, so a piece without a polygon collider is let
    // go too.
    if (!held || AreaOf(held->GetNode()) < LeastHeldArea) GetNode().Destroy();
}
