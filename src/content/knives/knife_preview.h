#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

struct KnifePreview {
    /// "3D_Object", for `KnifeData::PlaceInPreview`.
    Ref<Node> holder;
    /// Square, and transparent around the knife. Show it as `Sprite(texture)`.
    std::shared_ptr<Texture> texture;
};

/// Gives `stage` a turntable at "<rotatorName>/3D_Object" and a camera that films it. The stage may be any
/// node, on a canvas or not, in the scene or kept across scenes; no other camera sees it. It is drawn only in
/// frames that show the texture.
KnifePreview AddKnifePreview(Node& stage, std::string rotatorName = "Rotator");

/// Adds an image of the preview, 520 units square, in front of a glow.
Node& ShowKnifePreview(Node& parent, const KnifePreview& preview, Vec2 center);
