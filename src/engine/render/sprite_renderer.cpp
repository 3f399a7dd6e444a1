/*
 * Draws and bounds one rectangle, placed by its pivot: along a size of 4, pivot 0.25 gives -1 to
 * 3.
 */
#include "engine/render/sprite_renderer.h"

void SpriteRenderer::Draw(DrawList& list, const Camera&) const {
    list.AddSliced(material, Area(), 1 / pixelsPerUnit);
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect area = Area();
    return {{area.min, 0}, {area.max, 0}};
}

Rect SpriteRenderer::Area() const {
    const Vec2 extent = size.value_or(material.sprite.Size() / pixelsPerUnit);
    return {-pivot * extent, (1.0f - pivot) * extent};
}
