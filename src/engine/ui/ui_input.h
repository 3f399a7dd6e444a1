#pragma once

#include "engine/scene/node.h"

/// The pointer as the UI sees it. A frame's pointer events are over before its first `OnFrame`.
namespace UiInput {

/// The control pressed last. A press anywhere else clears it, and so does its being hidden.
Ref<Node> Selected();
void SetSelected(Ref<Node> node);

/// Whether a graphic that is not `SeeThrough` stops the pointer. During a touch, up to and including the
/// frame of its release, this is as it was before the frame's handlers ran.
bool IsPointerOverUi();
/// False when that finger is not down.
bool IsTouchOverUi(int finger);

/// The node of the frontmost graphic that stops the pointer at this screen point.
Ref<Node> HitTest(Vec2 screenPoint);
/// The node whose handlers a press on this node's graphic would call.
Ref<Node> ReceiverAbove(Ref<Node> hit);

/// For the frame loop.
void Dispatch();

}  // namespace UiInput
