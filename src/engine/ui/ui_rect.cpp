/*
 * Turns anchors, pivot and size delta into a size and a local position for the node. The setters
 * end in `Update`, which recomputes both from the parent's local rectangle and walks down to the
 * child rectangles when its own has changed. `_placedAt` remembers where `Update` last put the
 * node, so a later move of the node itself is read back as a change of anchored position. The
 * remaining methods map corners or rays between local, world and screen space.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace {

// All four corners are mapped because a rotation can put any of them outermost. A square from (-1,
// -1) to (1, 1) turned by 45 degrees has a box about 2.83 wide, while its min and max corners
// alone would give a width of 0.
template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    const Vec2 first = map(rect.min);
    Rect box{first, first};
    for (const Vec2& corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point = map(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

}  // namespace

void UiRect::OnAttach() {
    if (GetNode().Get<UiRect>().Get() != this) {
        throw std::logic_error(GetNode().Path() + " has a rectangle already; use UiRect::Of");
    }
    _parent = nullptr;
    OnRearranged(Keep::Local);
}

void UiRect::OnRearranged(Keep kept) {
    // The former parent has to be marked before `_parent` is replaced below.
    if (_parent) Layout::MarkDirty(*_parent);
    const Ref<Node> parent = GetNode().Parent();
    _parent = parent ? parent->Get<UiRect>() : nullptr;
    if (kept == Keep::World) {
        // `_size` still dates from the old parent while `AnchorSpan` already uses the new one. A
        // width of 100 stretched across a new parent of 300 gets a delta of -200 and so stays 100.
        _sizeDelta = _size - AnchorSpan();
        Update(Vec2(GetNode().LocalPosition()) - AnchorPoint());
    } else {
        Update(AnchoredPosition());
    }
    Layout::MarkDirty(*this);
}

void UiRect::OnEnable() {
    Layout::MarkDirty(*this);
}

void UiRect::OnDisable() {
    Layout::MarkDirty(*this);
}

// Without a parent rectangle the anchors span nothing, so the size delta is the whole size.
Rect UiRect::ParentRect() const {
    return _parent ? _parent->LocalRect() : Rect{Vec2(0), Vec2(0)};
}

Vec2 UiRect::AnchorSpan() const {
    return ParentRect().Size() * (_anchorMax - _anchorMin);
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * _anchorMin + AnchorSpan() * _pivot;
}

// For a parent 200 wide, anchors at 0.25 and 0.75 span 100, and a delta of 20 makes the width 120.
UiRect& UiRect::Update(Vec2 anchoredPosition) {
    Node& node = GetNode();
    _anchoredPosition = anchoredPosition;
    _size = AnchorSpan() + _sizeDelta;
    _placedAt = AnchorPoint() + anchoredPosition;
    node.SetLocalPosition({_placedAt, node.LocalPosition().z});

    // The local rectangle depends on size and pivot, not on position. A mere move therefore stops
    // here, as children follow their node anyway.
    if (std::exchange(_announcedRect, LocalRect()) == LocalRect()) return *this;
    Layout::MarkDirty(*this);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Ref<UiRect> child = node.Child(i).Get<UiRect>()) {
            // A child attached before this node had a rectangle still has a null `_parent`.
            child->_parent = this;
            // The argument is read before the child's `_placedAt` changes, which keeps any move
            // made to its node since.
            child->Update(child->AnchoredPosition());
        }
    }
    return *this;
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
    _anchorMin = _anchorMax = _pivot = anchor;
    _sizeDelta = size;
    return Update(anchoredPosition);
}

UiRect& UiRect::Stretch(const Margins& margins) {
    _anchorMin = Anchor::BottomLeft;
    _anchorMax = Anchor::TopRight;
    return SetOffsets(margins.Lower(), -margins.Upper());
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return Update(AnchoredPosition());
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    return Update(AnchoredPosition());
}

// With an anchored position of 10 placed at 60, a node since moved to 65 gives 15.
Vec2 UiRect::AnchoredPosition() const {
    return _anchoredPosition + (Vec2(GetNode().LocalPosition()) - _placedAt);
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    return Update(position);
}

UiRect& UiRect::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    return Update(AnchoredPosition());
}

// Inverts `OffsetMin`: offsets 10 and -30 give a delta of -40 and, with the pivot at 0.5, an
// anchored position of -10.
UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    return Update(min + _sizeDelta * _pivot);
}

UiRect& UiRect::SetSize(Vec2 size) {
    return SetSizeDelta(size - AnchorSpan());
}

Rect UiRect::WorldRect() const {
    return BoxAround(LocalRect(), [this](Vec2 corner) { return GetNode().TransformPoint({corner, 0}); });
}

Rect UiRect::LocalToScreen(const Rect& area) const {
    const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
    return BoxAround(area, [&](Vec2 corner) {
        const Vec3 world = GetNode().TransformPoint({corner, 0});
        return canvas ? canvas->WorldToScreen(world) : Vec2(world);
    });
}

Rect UiRect::BoundsIn(const UiRect& space) const {
    return BoxAround(LocalRect(), [&](Vec2 corner) {
        return space.GetNode().InverseTransformPoint(GetNode().TransformPoint({corner, 0}));
    });
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
    return RayToLocal(canvas ? canvas->ScreenToRay(screenPoint) : Ray{.origin = {screenPoint, 0}});
}

// Only the plane's own two axes count, so a depth scale of 0 does no harm.
std::optional<Vec2> UiRect::RayToLocal(const Ray& ray) const {
    const Mat4& toWorld = GetNode().LocalToWorld();
    const Vec3 right = toWorld[0];
    const Vec3 up = toWorld[1];
    // Solves offset + t * direction = x * right + y * up by Cramer's rule, without needing t. With
    // axes 2 long, a ray along z and an offset of (6, 4, -10), `facing` is 4 and the result (12,
    // 8) / 4 = (3, 2).
    const float facing = glm::dot(glm::cross(right, up), ray.direction);
    // Zero when the ray runs parallel to the plane or an axis has no length.
    if (facing == 0) return std::nullopt;
    const Vec3 offset = ray.origin - Vec3(toWorld[3]);
    return Vec2(glm::dot(glm::cross(offset, up), ray.direction),
                glm::dot(glm::cross(right, offset), ray.direction)) /
           facing;
}

// Tested in local space, so a rotated rectangle is hit by its true shape and not by its box.
bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}
