/*
 * Draws the player's current picture as a single quad, with texture coordinates widened along the
 * roomier axis.
 */
#include "engine/video/video_image.h"

#include "engine/video/video_player.h"

void VideoImage::OnPopulateMesh(UiMesh& mesh) const {
    const Rect area = GetRect().LocalRect();
    if (area.IsEmpty()) return;
    mesh.sprite = Sprite(player ? player->Picture() : nullptr);
    if (!mesh.sprite) return mesh.AddQuad(area, color * placeholder);

    // Texture coordinates beyond 0..1 repeat the outermost pixels.
    const Vec2 stretch = area.Size() / mesh.sprite.Size();
    // A 200 by 100 area and a square picture give x from -0.5 to 1.5, y from 0 to 1.
    const Vec2 half = 0.5f * stretch / std::min(stretch.x, stretch.y);
    mesh.AddQuad(area, color, {0.5f - half, 0.5f + half});
}
