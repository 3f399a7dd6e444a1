#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

class Canvas;
class Graphic;

/// What a node inherits from the components on and above it. For the UI module; its pointers last only until
/// the hierarchy next changes.
struct UiContext {
    /// This node's own.
    Graphic* graphic = nullptr;
    /// The root.
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;

    Color tint;
    /// In world space.
    std::optional<Rect> clip;
    /// Applied to world positions when drawing only: a pressed control shrinks, its hit area does not.
    float drawScale = 1;
    Vec3 drawShift{0};

    bool hitTested = false;
    bool blocksRaycasts = true;

    /// The clip's box in screen pixels.
    std::optional<Rect> ScreenClip() const;
    void ClipTo(const Rect& worldRect) { clip = clip ? clip->Intersection(worldRect) : worldRect; }
};

/// The live graphics of a root canvas, back to front, without those in hidden groups or wholly clipped.
std::vector<UiContext> ShownGraphics(const Canvas& root);
/// The same over all canvases, the world's behind the overlays.
std::vector<UiContext> ShownGraphics();
