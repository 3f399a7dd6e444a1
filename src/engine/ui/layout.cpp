/*
 * Queues the roots of changed layouts and runs them in rounds. MarkDirty climbs from a rectangle
 * to its root and enlists it; RunPending sizes and places everything below, first along x and then
 * along y. Roots that are not on show move to hiddenRoots until RetryHidden queues them again.
 */
#include "engine/ui/layout.h"

#include "engine/ui/graphic.h"
#include "engine/ui/visibility_group.h"

namespace {

/// Layouts that keep disturbing each other go on in the next frame.
constexpr int MaxRounds = 16;

// A root is a node with a group or a fitter whose parent has no group.
std::vector<Ref<Node>> dirtyRoots;
std::vector<Ref<Node>> hiddenRoots;
// Set while a root is being laid out, so that the size changes this causes do not enlist the same
// root again.
const Node* runningRoot = nullptr;

template <class T>
T* Enabled(const Node& node) {
    T* component = node.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

void Enlist(std::vector<Ref<Node>>& roots, const Ref<Node>& root) {
    if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
}

bool IsLaidOut(const Node& node) {
    return Enabled<LayoutGroup>(node) || Enabled<SizeFitter>(node);
}

// Climbs while the parent has an enabled group, since a changed size can move siblings all the way
// up.
Node& RootAbove(Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent && Enabled<LayoutGroup>(*parent) ? RootAbove(*parent) : node;
}

void Apply(Node& node, int axis) {
    // The fitter goes before the group, which arranges its children within the size settled here.
    // Children follow last, once their parent has placed them.
    if (const SizeFitter* fitter = Enabled<SizeFitter>(node); fitter && fitter->Fits(axis)) {
        UiRect& rect = fitter->GetRect();
        Vec2 size = rect.Size();
        size[axis] = Layout::PreferredSize(rect, axis);
        rect.SetSize(size);
    }
    LayoutGroup* group = Enabled<LayoutGroup>(node);
    if (!group) return;
    group->Arrange(axis);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) Apply(node.Child(i), axis);
    }
}

void Run(Node& root) {
    runningRoot = &root;
    // The whole tree is done along x before y, because the height of wrapped text depends on its
    // final width.
    for (const int axis : {0, 1}) Apply(root, axis);
    runningRoot = nullptr;
}

}  // namespace

void LayoutComponent::OnEnable() {
    Layout::MarkDirty(GetRect());
}

void LayoutComponent::OnDisable() {
    Layout::MarkDirty(GetRect());
}

void SizeFitter::SetHorizontalFit(Fit fit) {
    _horizontal = fit;
    Layout::MarkDirty(GetRect());
}

namespace Layout {

float PreferredSize(const UiRect& rect, int axis) {
    const Node& node = rect.GetNode();
    // An element may set just one axis; the other falls through to the group or graphic.
    if (const LayoutElement* element = Enabled<LayoutElement>(node)) {
        if (const auto size = axis == 0 ? element->preferredWidth : element->preferredHeight) return *size;
    }
    if (const LayoutGroup* group = Enabled<LayoutGroup>(node)) return group->PreferredSize(axis);
    const Graphic* graphic = Enabled<Graphic>(node);
    return graphic ? graphic->PreferredSize(axis) : rect.Size()[axis];
}

void MarkDirty(const UiRect& rect) {
    Node& root = RootAbove(rect.GetNode());
    if (&root != runningRoot && root.IsActiveInHierarchy() && IsLaidOut(root)) Enlist(dirtyRoots, root);
}

void RunPending() {
    for (int round = 0; round < MaxRounds && !dirtyRoots.empty(); ++round) {
        // Taking the list leaves an empty one behind, so marks made during a run wait for the next
        // round instead of disturbing this loop.
        for (const Ref<Node>& marked : std::exchange(dirtyRoots, {})) {
            if (!marked || !marked->IsActiveInHierarchy()) continue;
            if (VisibilityGroup::Shows(*marked)) {
                // The root is looked up again, as a group may have been enabled above the node
                // since it was marked.
                Run(RootAbove(*marked));
            } else {
                // Drops references to nodes that are gone, so the list does not grow with them.
                std::erase(hiddenRoots, Ref<Node>());
                Enlist(hiddenRoots, marked);
            }
        }
    }
}

void RetryHidden() {
    for (const Ref<Node>& root : std::exchange(hiddenRoots, {})) Enlist(dirtyRoots, root);
}

}  // namespace Layout
