/*
 * Removes the body constraints from each resulting piece when the Slicable on its node reports a
 * cut, or from its own body through EnableRotation.
 */
#include "game/pieces/enable_slice_rotation.h"

#include "engine/physics/body.h"
#include "engine/slicing/slicable.h"

void EnableSliceRotation::OnStart() {
    GetNode().Get<Slicable>()->onSliced.Add({this, &EnableSliceRotation::FreePieces});
}

void EnableSliceRotation::EnableRotation() {
    GetNode().Get<Body2D>()->SetConstraints(BodyConstraints::None());
}

void EnableSliceRotation::FreePieces(const Slice& slice) {
    for (const Ref<Node>& piece : slice.pieces) piece->Get<Body2D>()->SetConstraints(BodyConstraints::None());
}
