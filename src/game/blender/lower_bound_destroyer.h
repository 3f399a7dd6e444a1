#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/contacts_3d.h"
#include "game/framework_names.h"

/// Removes what falls on it: flat pieces are lost, and the 3D cutter's may turn into juice.
class LowerBoundDestroyer : public Component, public CollisionListener2D, public TriggerListener3D {
public:
    /// The area of a flat piece counts against the player.
    bool CountProgress = false;
    bool EnableJuice = false;
    /// The progress that one 3D piece is worth.
    float JuiceAmount = 0.02f;

private:
    void OnStart() override { TryGetService(_evMan); }
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter3D(Collider3D& other) override;

    IEventManager* _evMan = nullptr;
    float _progression = 0;
};
