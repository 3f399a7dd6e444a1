/*
 * Collects the contacts that Box2D begins and ends, and tells the listeners about them later.
 * `BeginContact` and `EndContact` keep a count for each pair of nodes, and the first contact of a
 * pair also stores an entry with what was known at that moment. `Deliver` belongs after the step:
 * it forgets the pairs that are still apart, then calls the listeners on both sides, who are free
 * to change the scene by then.
 */
#include "engine/physics/simulation/contact_tracker.h"

#include <bit>

#include "engine/core/failures.h"
#include "engine/physics/simulation/fixtures.h"

namespace {

bool IsTrigger(b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

void MixMaterials(b2Contact& contact) {
    const Fixtures& a = Fixtures::Of(*contact.GetFixtureA());
    const Fixtures& b = Fixtures::Of(*contact.GetFixtureB());
    const PhysicsMaterial2D materialA = a.Material();
    const PhysicsMaterial2D materialB = b.Material();
    // Group 0 stands for no group, so two colliders that both have 0 keep their friction.
    const bool slips = a.Collider().slipGroup != 0 && a.Collider().slipGroup == b.Collider().slipGroup;
    contact.SetFriction(slips ? 0 : b2MixFriction(materialA.friction, materialB.friction));
    contact.SetRestitution(b2MixRestitution(materialA.bounciness, materialB.bounciness));
}

bool IsPresent(const Ref<Collider2D>& collider) {
    return collider && collider->IsLive() && !collider->IsDoomed();
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    MixMaterials(*contact);
    const auto [place, isNew] = _touching.try_emplace(PairOf(*contact), 0);
    ++place->second;
    if (isNew) _entries.push_back(EntryOf(*contact));
}

void ContactTracker::EndContact(b2Contact* contact) {
    const Pair pair = PairOf(*contact);
    // The pair stays in the map at 0, so a part that begins to touch later in the same step finds
    // it and makes no new entry.
    if (--_touching[pair] == 0) _parted.push_back(pair);
}

void ContactTracker::Deliver() {
    for (const Pair& pair : _parted) {
        const auto place = _touching.find(pair);
        // A pair may have met again since, or be listed twice after parting twice; the second time
        // it is no longer found.
        if (place != _touching.end() && place->second == 0) _touching.erase(place);
    }
    _parted.clear();

    for (const Entry& entry : _entries) {
        // A listener told about an earlier entry may have removed either collider.
        if (!IsPresent(entry.first) || !IsPresent(entry.second)) continue;
        Tell(entry);
        // The same contact as the second collider sees it: the point stays, the directions turn
        // round.
        Tell({entry.second, entry.first, entry.trigger, entry.point, -entry.normal, -entry.relativeVelocity});
    }
    _entries.clear();
}

ContactTracker::Pair ContactTracker::PairOf(b2Contact& contact) {
    const auto a = std::bit_cast<std::uint64_t>(Fixtures::Of(*contact.GetFixtureA()).NodeIdentity());
    const auto b = std::bit_cast<std::uint64_t>(Fixtures::Of(*contact.GetFixtureB()).NodeIdentity());
    // Sorted, so that the order in which Box2D names the fixtures does not matter: nodes 7 and 3
    // give the same pair as 3 and 7.
    return {std::min(a, b), std::max(a, b), IsTrigger(contact)};
}

ContactTracker::Entry ContactTracker::EntryOf(b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    Entry entry{Fixtures::Of(a).Collider(), Fixtures::Of(b).Collider(), IsTrigger(contact)};
    // Box2D works out no contact points for sensors.
    if (entry.trigger) return entry;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    entry.point = FromBox2D(point);
    // Box2D's normal points from the first fixture to the second; here it points at the first. For
    // a body that falls on the floor at 5, as seen by the body, the normal is (0, 1) and the
    // relative velocity (0, 5).
    entry.normal = -FromBox2D(manifold.normal);
    entry.relativeVelocity = FromBox2D(b.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                       a.GetBody()->GetLinearVelocityFromWorldPoint(point));
    return entry;
}

void ContactTracker::Tell(const Entry& entry) {
    Collider2D& other = *entry.second;
    const auto tellNode = [&](Node& node) {
        // The listeners of the collider's node, told first, may have doomed the body's node.
        if (node.IsDoomed()) return;
        if (entry.trigger) {
            node.ForEachLive<TriggerListener2D>([&](TriggerListener2D& listener) {
                Guarded(node, [&] { listener.OnTriggerEnter2D(other); });
            });
            return;
        }
        node.ForEachLive<CollisionListener2D>([&](CollisionListener2D& listener) {
            const Collision2D collision{other.GetNode(), other,        other.AttachedBody(),
                                        entry.point,     entry.normal, entry.relativeVelocity};
            Guarded(node, [&] { listener.OnCollisionEnter2D(collision); });
        });
    };

    Node& node = entry.first->GetNode();
    const Ref<Body2D> body = entry.first->AttachedBody();
    tellNode(node);
    if (body && &body->GetNode() != &node) tellNode(body->GetNode());
}
