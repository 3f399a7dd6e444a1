#pragma once

#include "engine/scene/component.h"

struct Slice;

/// Lets a body that was placed with its rotation frozen turn once the cutting has begun.
class EnableSliceRotation : public Component {
public:
    void EnableRotation();

private:
    void OnStart() override;

    void FreePieces(const Slice& slice);
};
