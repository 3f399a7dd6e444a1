#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"

/// Every component in existence, grouped by its class. Game code searches it through `find.h`.
class ComponentIndex {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    /// The components that are a `T`, oldest first, without those about to be destroyed.
    template <class T>
    static std::vector<Component*> Matching(Include include) {
        static Query query{[](Component* sample) { return dynamic_cast<T*>(sample) != nullptr; }};
        return Run(query, include);
    }

private:
    struct Query {
        enum class Verdict : std::uint8_t { Untested, Match, Other };

        bool (*accepts)(Component*);
        /// By class number.
        std::vector<Verdict> verdicts;
    };

    static std::vector<Component*> Run(Query& query, Include include);
};
