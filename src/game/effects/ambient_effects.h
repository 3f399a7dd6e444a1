#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

class Image;
class LineRenderer;

/// Moves its node to `endPos` and back without end: the tutorial's finger.
class FingerAnimator : public Component {
public:
    Ref<Node> endPos;

private:
    void OnStart() override;
};

/// Scrolls the texture of the mesh on its node.
class MaterialUVAnimator : public Component {
public:
    Vec2 Speed{0};

private:
    void OnFrame() override;
};

/// Fades an image in up to the alpha that it was given, by a hundredth a frame.
class OpacityUp : public Component {
public:
    Ref<Image> gradient;
    Color colorStart;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Scrolls the texture of the line on its node.
class MoveUV : public Component {
public:
    float scrollSpeed = -1;
    /// The line also ends at the x of `dot`.
    bool tutoLine = false;
    Ref<Node> dot;

private:
    void OnFrame() override;
};

/// Eases its node to a place just above its parent's origin.
class MoveToCenter : public Component {
public:
    /// It starts from `startPos` each time it is enabled.
    bool resetPos = false;
    Vec3 startPos{0};

private:
    void OnEnable() override;
    void OnFrame() override;
};
