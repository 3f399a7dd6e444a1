#pragma once

/// How a surface slides and bounces. Held by `shared_ptr`: a change shows on everything that shares it,
/// from its next contact.
struct PhysicsMaterial2D {
    /// A contact has the geometric mean of its two frictions.
    float friction = 0.4f;
    /// A contact has the greater of the two. Above 1, a body leaves faster than it came.
    float bounciness = 0;
};
