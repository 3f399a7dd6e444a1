/*
 * Animates small decorations through separate components that share no state. FingerAnimator
 * starts one endless tween, while the others adjust a texture offset, an alpha or a position frame
 * by frame.
 */
#include "game/effects/ambient_effects.h"

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"

void FingerAnimator::OnStart() {
    Tweens::Move(GetNode(), endPos->Position(), 1).SetLoops(Tween::Forever, Loop::Yoyo);
}

void MaterialUVAnimator::OnFrame() {
    GetNode().Get<MeshRenderer>()->material.textureOffset += Speed * Time::Delta();
}

void OpacityUp::OnStart() {
    colorStart = gradient->color;
    gradient->color.a = 0;
}

void OpacityUp::OnFrame() {
    constexpr float Step = 0.01f;
    // Adds a step only while the gap is larger than one, so the alpha ends at most a hundredth
    // short and does not overshoot.
    if (colorStart.a - gradient->color.a > Step) gradient->color.a += Step;
}

void MoveUV::OnFrame() {
    LineRenderer& line = *GetNode().Get<LineRenderer>();
    // The remainder keeps the offset between -1 and 1, so it stays precise as a float however long
    // the game runs: 2.5 seconds at speed -1 give -0.5.
    line.material.textureOffset = {static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1)), 0};
    if (tutoLine) line.points.at(1) = {dot->Position().x, 0, 0};
}

void MoveToCenter::OnEnable() {
    if (resetPos) GetNode().SetLocalPosition(startPos);
}

void MoveToCenter::OnFrame() {
    // At 60 frames a second a step covers 7/60, about 12 percent, of the way left, so the node
    // slows as it nears its target.
    constexpr float Speed = 7;
    const Vec3 position = GetNode().LocalPosition();
    if (glm::length(position) > 0.01f)
        GetNode().SetLocalPosition(Lerp(position, Vec3(0, 50, 0), Speed * Time::Delta()));
}
