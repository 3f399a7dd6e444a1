/*
 * Clears away whatever reaches the lower bound: 2D contacts may first report their area, while 3D
 * pieces tagged as splittable can turn into particles and progress once they are removed.
 */
#include "game/blender/lower_bound_destroyer.h"

#include "engine/physics/collider_3d.h"
#include "game/cutter3d/cuttable_3d_data.h"
#include "game/level/game_events.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"

void LowerBoundDestroyer::OnCollisionEnter2D(const Collision2D& collision) {
    if (CountProgress) _evMan->Send(ObjectDestroyedEvent{.Area = AreaOf(*collision.node).value_or(0)});
    collision.node->Destroy();
}

void LowerBoundDestroyer::OnTriggerEnter3D(Collider3D& other) {
    Node& piece = other.GetNode();
    // Removal comes before the test, so things that give no juice go too.
    piece.Destroy();
    const Ref<Cuttable3DData> data = piece.Get<Cuttable3DData>();
    if (!EnableJuice || piece.Tag() != Tags::Splittable || !data) return;

    const Vec3 point = piece.Position() + Vec3(0, 1, 0);
    _evMan->Send(EmitParticlesEvent{
        .Point = point, .MoveOnlyX = true, .ColorGradient = data->ColorGradient, .Amount = 5});
    // The event carries the running total, so with the default amount the first pieces send 0.02,
    // 0.04, 0.06.
    _progression += JuiceAmount;
    _evMan->Send(OnLevelProgress(_progression, data->ColorGradient, point));
}
