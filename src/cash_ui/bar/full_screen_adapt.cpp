/*
 * Chooses the height once, on creation, so a later change of screen size has no effect.
 */
#include "cash_ui/bar/full_screen_adapt.h"

#include "engine/core/screen.h"
#include "engine/ui/ui_rect.h"

bool FullScreenAdapt::isLongScreen() {
    // Whole-number form of the ratio: 1080 by 1920 gives 19200 against 19440, so the normal
    // height.
    return Screen::Height() * 10 >= Screen::Width() * 18;
}

void FullScreenAdapt::OnCreate() {
    rectObj->SetHeight(isLongScreen() ? heightLong : heightNormal);
}
