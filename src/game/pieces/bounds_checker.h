#pragma once

#include "engine/physics/contacts.h"

/// A trigger that removes whatever strays into it. The area counts neither as cut nor as lost.
class BoundsChecker : public Component, public TriggerListener2D {
private:
    void OnTriggerEnter2D(Collider2D& other) override;
};
