#include "engine/ui/ui_drawing.h"

#include "engine/core/failures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_context.h"

namespace {

void DrawShown(DrawList& list, const UiContext& shown) {
    Mat4 pressed(shown.drawScale);
    pressed[3] = Vec4(shown.drawShift, 1);
    Mat4 transform = pressed * shown.graphic->GetNode().LocalToWorld();
    // Depth means nothing on an overlay, and must not carry a graphic out of the pass's range.
    if (shown.canvas->Mode() == CanvasMode::Overlay) {
        for (int column = 0; column < 4; ++column) transform[column].z = 0;
    }
    list.SetClip(shown.ScreenClip());
    Guarded(shown.graphic, [&] { shown.graphic->Draw(list, transform, shown.tint); });
    list.SetClip(std::nullopt);
}

}  // namespace

void WorldCanvasRenderer::Draw(DrawList& list, const Camera&) const {
    const Ref<Canvas> canvas = GetNode().Get<Canvas>();
    if (!canvas || !canvas->IsLive() || Canvas::RootOf(GetNode()) != canvas) return;
    for (const UiContext& shown : ShownGraphics(*canvas)) DrawShown(list, shown);
}

void DrawOverlayCanvases(DrawList& list) {
    for (const UiContext& shown : ShownGraphics()) {
        if (shown.canvas->Mode() == CanvasMode::Overlay) DrawShown(list, shown);
    }
}
