#pragma once

#include "engine/scene/node.h"

/// The player's part in pouring the juice at the end of a level. A press, or waiting too long, opens the
/// blender; holding uses the pouring time up.
class JuicePouringHandler : public Component {
public:
    /// The juice stays in the blender for as long as this exists.
    Ref<Node> MovableCollider;
    float PouringTime = 5;

    void ActivateHolding(bool active, bool tappingMode);
    bool Tapped() const { return _tapped; }
    bool PouringStopped() const { return _pouringTimeLeft <= 0; }

    /// Removes the collider, whatever `remove` says.
    void MoveColliderOff(bool remove);
    void MoveColliderOn();
    /// Closes the blender again, ready for another pouring.
    void Reset();

private:
    void OnStart() override;
    void OnFrame() override;

    void Tap();

    /// An inactive copy of `MovableCollider`.
    Ref<Node> _spare;
    Vec3 _startPosition{0};
    bool _canStart = false;
    bool _tapped = false;
    float _pouringTimeLeft = 0;
    float _tapTimeLeft = 0;

    // Not read.
    bool _tappingMode = false;
};
