#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component_index.h"

// Searches over all loaded scenes. They see active nodes only, unless asked otherwise, and never a node
// whose destruction has been asked for.

/// Every component that is a `T`, oldest first.
template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentIndex::Matching<T>(include)) {
        found.emplace_back(static_cast<T*>(component));
    }
    return found;
}

/// Those of them that are between `OnEnable` and `OnDisable`.
template <class T>
std::vector<Ref<T>> FindLive() {
    std::vector<Ref<T>> found;
    for (Component* component : ComponentIndex::Matching<T>(Include::ActiveOnly)) {
        if (component->IsLive()) found.emplace_back(static_cast<T*>(component));
    }
    return found;
}

/// The oldest component that is a `T`.
template <class T>
Ref<T> Find(Include include = Include::ActiveOnly) {
    const std::vector<Component*> found = ComponentIndex::Matching<T>(include);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

/// The first node with this name, or with a path that ends so ("Blender/Shredder").
Ref<Node> FindNode(std::string_view path, Include include = Include::ActiveOnly);
Ref<Node> FindWithTag(std::string_view tag);
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
