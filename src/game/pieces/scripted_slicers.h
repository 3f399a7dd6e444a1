#pragma once

#include "engine/physics/contacts.h"

class Slicer;

/// The blender's own cut: a stroke to the right of its node, repeated from the first time it is asked for.
class CustomSlicer : public Component {
public:
    float SlicerDelay = 0.1f;

    /// Does nothing until the last call has been followed by `Free`.
    void Slice2D();
    void Free() { _slicing = false; }

private:
    void OnStart() override;

    Ref<Slicer> _slicer;
    bool _slicing = false;
};

/// A trigger inside the blender that starts the first `CustomSlicer` below its parent.
class Shredder : public Component, public TriggerListener2D {
private:
    void OnStart() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Ref<CustomSlicer> _slicer;
};

/// Demonstrates a swipe to the right of its node, again and again. It never lets go, so it cuts nothing.
class Tutorial : public Component {
public:
    static constexpr float StrokeLength = 6;

    void Slice2DTutorial();
    void Loop();

private:
    void OnStart() override { Loop(); }
};
