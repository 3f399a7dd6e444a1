#include "engine/slicing/pieces.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/slicing/slicable.h"

namespace {

// Two new pieces start this far apart, and part at this speed, so that every cut shows. The smaller piece
// does more of the moving, which leaves their common centre and momentum as they were.
constexpr float PartingGap = 0.07f;
constexpr float PartingSpeed = 1.2f;
/// Leaves a seam between pieces that come to rest against each other.
constexpr float SeamMargin = 0.015f;

int lastSlipGroup = 0;

class PieceMaker {
public:
    PieceMaker(Node& whole, const PolygonCut& cut) : _whole(whole), _cut(cut) {}

    std::vector<Ref<Node>> Make(float push) {
        // Cut faces are slippery, or pieces would wedge each other in place.
        PolygonCollider2D& collider = *_whole.Get<PolygonCollider2D>();
        if (collider.slipGroup == 0) collider.slipGroup = --lastSlipGroup;

        const std::vector<Ref<HingeJoint2D>> hinges = HingesOnWhole();
        const std::vector<Ref<Node>> children = _whole.Children();
        // Out of the way while the node is copied: each child moves to one piece, and handles to it last.
        for (const Ref<Node>& child : children) child->SetParent(_whole.Parent(), Keep::Local);
        Assemble([&] {
            for (const PolygonCut::Piece& piece : _cut.pieces) AddPiece(piece.shape);
        });
        for (const Ref<Node>& child : children) Adopt(*child);
        for (const Ref<HingeJoint2D>& hinge : hinges) PassOn(*hinge);
        KeepCarriedHingeOnce();
        for (std::size_t i = 0; i < _nodes.size(); ++i)
            Part(*_nodes[i], _cut.pieces[i], collider.Area(), push);
        return _nodes;
    }

private:
    /// The piece nearest to a point in the space of the whole.
    std::size_t Holder(Vec2 point) const {
        const auto distance = [&](const PolygonCut::Piece& piece) { return piece.shape.DistanceTo(point); };
        return static_cast<std::size_t>(std::ranges::min_element(_cut.pieces, {}, distance) -
                                        _cut.pieces.begin());
    }

    std::vector<Ref<HingeJoint2D>> HingesOnWhole() const {
        const Ref<Body2D> body = _whole.Get<Body2D>();
        std::vector<Ref<HingeJoint2D>> hinges = FindAll<HingeJoint2D>(Include::Inactive);
        std::erase_if(
            hinges, [&](const Ref<HingeJoint2D>& hinge) { return !body || hinge->ConnectedBody() != body; });
        return hinges;
    }

    void AddPiece(Polygon shape) {
        const Vec2 origin = shape.Centroid();
        shape.Translate(-origin);
        Node& node = _whole.Copy(_whole.Parent());
        node.SetPosition(_whole.TransformPoint(Vec3(origin, 0)));
        PolygonCollider2D& collider = *node.Get<PolygonCollider2D>();
        collider.SetShape(std::move(shape));
        collider.margin = std::max(collider.margin, SeamMargin);
        node.GetOrAdd<Body2D>();
        Rect& picture = node.Get<Slicable>()->picture;
        picture = {picture.min - origin, picture.max - origin};
        _nodes.emplace_back(node);
        _origins.push_back(origin);
    }

    void Adopt(Node& child) const {
        const std::size_t holder = Holder(child.LocalPosition());
        child.SetParent(_nodes[holder], Keep::Local);
        child.SetLocalPosition(child.LocalPosition() - Vec3(_origins[holder], 0));
    }

    void PassOn(HingeJoint2D& hinge) const {
        const Vec2 held = _whole.InverseTransformPoint(Vec3(hinge.HeldPoint(), _whole.Position().z));
        hinge.PassTo(*_nodes[Holder(held)]->Get<Body2D>());
    }

    /// A hinge on the node itself was copied to every piece.
    void KeepCarriedHingeOnce() const {
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            _nodes[i]->ForEachLive<HingeJoint2D>([&](HingeJoint2D& hinge) {
                if (Holder(hinge.anchor) != i) {
                    hinge.SetEnabled(false);
                    hinge.Remove();
                }
                hinge.anchor -= _origins[i];
            });
        }
    }

    void Part(Node& node, const PolygonCut::Piece& piece, double wholeArea, float push) const {
        const Vec2 away = Normalized(Vec2(_whole.LocalToWorld() * Vec4(piece.away, 0, 0)));
        const auto share = static_cast<float>(1 - piece.shape.Area() / wholeArea);
        Body2D& body = *node.Get<Body2D>();
        body.SetPosition(body.Position() + away * (PartingGap * share));
        if (const Ref<Body2D> wholeBody = _whole.Get<Body2D>()) body.ContinueMotionOf(*wholeBody);
        body.SetVelocity(body.Velocity() + away * (PartingSpeed * share + push));
    }

    Node& _whole;
    const PolygonCut& _cut;
    std::vector<Ref<Node>> _nodes;
    /// Of each piece, in the space of the whole.
    std::vector<Vec2> _origins;
};

}  // namespace

std::vector<Ref<Node>> MakePieces(Node& whole, const PolygonCut& cut, float push) {
    return PieceMaker(whole, cut).Make(push);
}
