/*
 * Small scene components that fit a rectangle to the screen, look up a row layout and return a
 * launched rocket to the idle list.
 */
#include "cash_ui/bar/small_widgets.h"

#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/ui/layout.h"

bool FullScreenAdapt::isLongScreen() {
    // 1080 by 1920 gives 19200 against 19440 and so counts as normal.
    return Screen::Height() * 10 >= Screen::Width() * 18;
}

void FullScreenAdapt::OnCreate() {
    rectObj->SetHeight(isLongScreen() ? heightLong : heightNormal);
}

void HorizontaUpdate::OnStart() {
    leyout = GetNode().Get<HorizontalLayout>();
}

void RocketRecycle::OnEnable() {
    constexpr float flightSeconds = 0.8f;
    const auto recycle = [this] {
        GetNode().SetActive(false);
        rockctLine->emplace_back(GetNode());
    };
    After(flightSeconds, {this, recycle}, TimeBase::Unscaled);
}
