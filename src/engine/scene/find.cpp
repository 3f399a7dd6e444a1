/*
 * Searches the scene depth first, parents before children, starting below the roots, which are
 * themselves not candidates. A node that is doomed, or inactive when only active ones are wanted,
 * hides its whole subtree.
 */
#include "engine/scene/find.h"

#include "engine/scene/scene_roots.h"

namespace {

bool IsSeen(const Node& node, Include include) {
    return !node.IsDoomed() && (include == Include::Inactive || node.IsActiveInHierarchy());
}

template <class Visit>
void WalkBelow(const Node& parent, Include include, Visit& visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (!IsSeen(child, include)) continue;
        visit(child);
        WalkBelow(child, include, visit);
    }
}

template <class Visit>
void Walk(Include include, Visit visit) {
    for (const Node* root : SceneRoots::All()) WalkBelow(*root, include, visit);
}

}  // namespace

Ref<Node> FindNode(std::string_view path, Include include) {
    const std::size_t slash = path.find('/');
    Ref<Node> found;
    Walk(include, [&](Node& node) {
        // The walk cannot stop early, so `found` keeps later matches from replacing the first.
        if (node.Name() != path.substr(0, slash) || found) return;
        // For "a/b/c", a node named "a" is asked for "b/c"; if it has none, the next "a" gets its
        // turn.
        const Ref<Node> end = slash == std::string_view::npos ? node : node.Find(path.substr(slash + 1));
        // Node::Find gets no `include`, so its result is checked here.
        if (end && IsSeen(*end, include)) found = end;
    });
    return found;
}

Ref<Node> FindWithTag(std::string_view tag) {
    const std::vector<Ref<Node>> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Node>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    Walk(Include::ActiveOnly, [&](Node& node) {
        if (node.Tag() == tag) found.emplace_back(node);
    });
    return found;
}
