/*
 * Starts a relative tween on each enabling, so repeated slides add up.
 */
#include "game/effects/move_ui.h"

#include "engine/tween/node_tweens.h"

void MoveUI::OnEnable() {
    Tweens::Move(GetNode(), Vec3(Movement, 0), MovementDuration).SetRelative().SetEase(MovementEasing);
}
