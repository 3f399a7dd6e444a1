#pragma once

#include "engine/ui/ui_rect.h"

namespace Theme {

/// Screens are laid out for this size. A taller screen has more height, a wider one more width.
inline const Vec2 ReferenceSize{720, 1280};

/// Where a piece sits in its parent; y runs up. The pivot is always the middle, so that it scales in place.
struct Spot {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offsetMin;
    Vec2 offsetMax;
};

/// The piece's middle lies `center` away from an `Anchor` point of the parent.
inline Spot At(Vec2 anchor, Vec2 center, Vec2 size) {
    return {anchor, anchor, center - size / 2.0f, center + size / 2.0f};
}

/// From the middle of the parent.
inline Spot At(Vec2 center, Vec2 size) {
    return At(Anchor::Center, center, size);
}

inline Spot Fill(const Margins& margins = {}) {
    return {Anchor::BottomLeft, Anchor::TopRight, margins.Lower(), -margins.Upper()};
}

/// As wide as the parent less `inset` on both sides, with its middle `y` above the anchor's height.
inline Spot Across(Vec2 anchor, float y, float height, float inset = 0) {
    return {{0, anchor.y}, {1, anchor.y}, {inset, y - height / 2}, {-inset, y + height / 2}};
}

}  // namespace Theme
