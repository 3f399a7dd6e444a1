#pragma once

class Collider3D;

/// Implemented by a component beside a trigger `Collider3D` to hear of the bodies that enter it.
class TriggerListener3D {
public:
    /// Once for each entry, after the physics step. It may destroy things.
    virtual void OnTriggerEnter3D(Collider3D& other) = 0;

protected:
    ~TriggerListener3D() = default;
};
