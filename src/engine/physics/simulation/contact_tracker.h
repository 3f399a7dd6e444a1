#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/physics/contacts.h"

/// Folds Box2D's contacts between fixtures into entries between nodes, and keeps them until the step is over.
class ContactTracker final : public b2ContactListener {
public:
    void Deliver();

private:
    struct Pair {
        std::uint64_t low;
        std::uint64_t high;
        bool trigger;

        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const Pair& pair) const { return pair.low * 0x9e3779b1 + pair.high; }
    };
    /// As the first collider sees it.
    struct Entry {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool trigger = false;
        Vec2 point;
        Vec2 normal;
        Vec2 relativeVelocity;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    static Pair PairOf(b2Contact& contact);
    static Entry EntryOf(b2Contact& contact);
    static void Tell(const Entry& entry);

    /// How many pairs of fixtures touch. A pair at 0 stays until the step is over, so that rolling from one
    /// part on to the next is no new entry.
    std::unordered_map<Pair, int, PairHash> _touching;
    std::vector<Pair> _parted;
    std::vector<Entry> _entries;
};
