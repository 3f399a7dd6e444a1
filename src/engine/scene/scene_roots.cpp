/*
 * Owns the hidden root nodes under which loaded scenes hang: one for the main scene, one for nodes
 * that outlive it, and one more per additive scene, in a single list that the static methods
 * share. While an additive scene is built, its root stands in as the place for new nodes.
 * Unloading empties the roots first and only then takes the additive ones off the list.
 */
#include "engine/scene/scene_roots.h"

#include "engine/core/failures.h"
#include "engine/scene/life_cycle.h"

namespace {

constexpr std::size_t MainRoot = 0;
constexpr std::size_t PersistentRoot = 1;
constexpr std::size_t FirstAdditiveRoot = 2;

Ref<Node> underConstruction;

// Repeats because a destruction hook may create a node.
void Empty(const std::vector<Node*>& roots) {
    while (std::ranges::any_of(roots, &Node::ChildCount)) {
        for (const Node* root : roots) {
            for (const Ref<Node>& node : root->Children()) node->Destroy();
        }
        LifeCycle::RunDestruction();
    }
}

}  // namespace

// Tops the list up to the two fixed roots on each call, so slots 0 and 1 can be read without a
// check.
std::vector<std::unique_ptr<Node>>& SceneRoots::Roots() {
    // Never destroyed: the engine empties the roots while the index still exists.
    static auto* roots = new std::vector<std::unique_ptr<Node>>;
    while (roots->size() < FirstAdditiveRoot) roots->emplace_back(new Node("", nullptr));
    return *roots;
}

Node& SceneRoots::Current() {
    return underConstruction ? *underConstruction : *Roots()[MainRoot];
}

Node& SceneRoots::Persistent() {
    return *Roots()[PersistentRoot];
}

std::vector<Node*> SceneRoots::All() {
    std::vector<Node*> all;
    for (const auto& root : Roots()) all.push_back(root.get());
    return all;
}

bool SceneRoots::HasAdditive(std::string_view name) {
    return std::ranges::any_of(Roots(), [name](const auto& root) { return root->Name() == name; });
}

void SceneRoots::BuildAdditive(const std::string& name, const std::function<void()>& build) {
    LifeCycle::Assemble([&] {
        underConstruction = *Roots().emplace_back(new Node(name, nullptr));
        Guarded(Owner::Process(), build);
        underConstruction = nullptr;
    });
}

void SceneRoots::UnloadAdditive(std::string_view name) {
    const auto root = std::ranges::find(Roots(), name, &Node::Name);
    if (root == Roots().end()) return;
    Empty({root->get()});
    Roots().erase(root);
}

void SceneRoots::UnloadAllButPersistent() {
    std::vector<Node*> roots = All();
    // Only this copy loses slot 1; the persistent root stays in the shared list, and its children
    // are spared.
    roots.erase(roots.begin() + PersistentRoot);
    Empty(roots);
    // Comes after `Empty`, so that destruction hooks run while the additive roots still exist. Of
    // five roots, the last three go.
    Roots().resize(FirstAdditiveRoot);
}

void SceneRoots::UnloadEverything() {
    Empty(All());
    Roots().resize(FirstAdditiveRoot);
}
