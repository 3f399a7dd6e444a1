/*
 * Switches a rocket's node off 0.8 unscaled seconds after it is enabled and adds it to the shared
 * idle list.
 */
#include "cash_ui/bar/rocket.h"

#include "engine/core/timer.h"
#include "engine/scene/node.h"

namespace {

constexpr float FlightSeconds = 0.8f;

}  // namespace

void RocketRecycle::OnEnable() {
    After(FlightSeconds, {this, &RocketRecycle::Recycle}, TimeBase::Unscaled);
}

void RocketRecycle::Recycle() {
    GetNode().SetActive(false);
    rockctLine->emplace_back(GetNode());
}
