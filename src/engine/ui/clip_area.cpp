/*
 * Passes its rectangle, in world space, to the UI context for clipping.
 */
#include "engine/ui/clip_area.h"

#include "engine/ui/ui_context.h"

void ClipArea::Affect(UiContext& context) {
    context.ClipTo(GetRect().WorldRect());
}
