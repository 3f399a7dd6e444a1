/*
 * Turns local position, rotation and scale into world values and back. Setters mark the branch as
 * stale, and `LocalToWorld` rebuilds a matrix only when it is next read.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

void Node::InvalidateTransform() {
    ++_transformVersion;
    _transformStale = true;
    // Goes on below nodes that are already stale, because their versions must change as well.
    for (const auto& child : _children) child->InvalidateTransform();
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) InvalidateTransform();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_rotation, rotation) != rotation) InvalidateTransform();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidateTransform();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent->InverseTransformPoint(position));
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Node::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out.
    SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation);
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

const Mat4& Node::LocalToWorld() const {
    if (_transformStale) {
        Mat4 local = glm::mat4_cast(_rotation);
        // Scaling the columns makes the scale act before the rotation.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
        local[3] = Vec4(_position, 1);
        _localToWorld = _parent && _parent->_parent ? _parent->LocalToWorld() * local : local;
        _transformStale = false;
    }
    return _localToWorld;
}

// Undone level by level, because the matrix of a flattened node has no inverse.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    if (!_parent) return world;
    // With position 10 and scale 2 on an unrotated axis, 14 in the parent's space becomes (14 -
    // 10) / 2 = 2.
    Vec3 local = glm::conjugate(_rotation) * (_parent->InverseTransformPoint(world) - _position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] != 0 ? local[axis] / _scale[axis] : 0;
    return local;
}
