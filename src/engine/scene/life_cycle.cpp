/*
 * Drives the hooks of components from creation to destruction. `Reconcile` compares a component's
 * flags with the state of its node and runs the hook that is due, while `Assemble` holds new
 * components back and then wakes them in scene order. Enabled components wait for `RunStarts`,
 * which passes them on to `RunFrames`; destruction is queued and carried out by `RunDestruction`.
 * The lists they share hold `Ref`s, because an entry may be gone by the time it is read.
 */
#include "engine/scene/life_cycle.h"

#include "engine/core/failures.h"
#include "engine/scene/find.h"

namespace {

int assemblyDepth = 0;
std::vector<Ref<Component>> awaitingWake;
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Component>> framed;
std::vector<Ref<Component>> awaitingRemoval;
std::vector<Ref<Node>> awaitingDestruction;

template <class Hook>
void NotifyLive(Hook hook) {
    // The search gives a snapshot, so each component is asked again at its turn: an earlier hook
    // may have switched it off.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->IsLive()) Guarded(component, [&] { hook(*component); });
    }
}

}  // namespace

void LifeCycle::Reconcile(Component& component) {
    if (assemblyDepth > 0 && !component._created) {
        awaitingWake.emplace_back(component);
        return;
    }
    // Asked anew after each hook, which may have switched the node off or destroyed it.
    const auto mayWake = [&] { return component._node->IsActiveInHierarchy() && !component.IsDoomed(); };
    if (!component._created && mayWake()) {
        // Set before the hook, so that a nested `Reconcile` from within `OnCreate` does not run it
        // a second time.
        component._created = true;
        Guarded(component, [&] { component.OnCreate(); });
    }
    if (!component._enabled || !component._node->IsActiveInHierarchy()) {
        Disable(component);
    } else if (!component._live && mayWake()) {
        component._live = true;
        // Switching off and on again before the first start lists the component twice. `RunStarts`
        // skips the second entry, as `_started` is set by then.
        if (!component._started) awaitingStart.emplace_back(component);
        Guarded(component, [&] { component.OnEnable(); });
    }
}

void LifeCycle::Assemble(const std::function<void()>& build) {
    ++assemblyDepth;
    try {
        build();
    } catch (...) {
        // Only the outermost build drops the list, since a nested one shares it with the builds
        // around it.
        if (--assemblyDepth == 0) awaitingWake.clear();
        throw;
    }
    if (--assemblyDepth > 0) return;

    // Scene order is hierarchy order, whatever order the builder added things in.
    std::vector<std::pair<std::vector<int>, Component*>> waking;
    for (const Ref<Component>& component : std::exchange(awaitingWake, {})) {
        // Components on inactive nodes are dropped here. They get `OnCreate` once activation makes
        // `Node::RefreshState` reconcile them.
        if (!component || !component->_node->IsActiveInHierarchy()) continue;
        std::vector<int> place;
        // Sibling indices from the top down, compared element by element: {0} sorts before {0, 2},
        // and that before {1}, so a parent wakes before its children. Components of one node share
        // a place and go by `_serial`.
        for (const Node* node = component->_node; node->_parent; node = node->_parent) {
            place.insert(place.begin(), node->SiblingIndex());
        }
        waking.emplace_back(std::move(place), component.Get());
    }
    std::ranges::sort(waking, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second->_serial) < std::tie(b.first, b.second->_serial);
    });
    // The depth is 0 again by now, so `Reconcile` runs the hooks instead of queueing the
    // components anew.
    for (const auto& [place, component] : waking) Reconcile(*component);
}

void LifeCycle::Disable(Component& component) {
    if (std::exchange(component._live, false)) Guarded(component, [&] { component.OnDisable(); });
}

void LifeCycle::Finish(Component& component) {
    if (component.IsDoomed()) Disable(component);
    // Asked again, because the hook may have moved the node out of harm's way.
    if (component.IsDoomed() && std::exchange(component._created, false)) {
        // With `_created` cleared, the component no longer turns up in the next batch of
        // `RunDestruction`.
        Guarded(component, [&] { component.OnDestroy(); });
    }
}

void LifeCycle::QueueDestruction(Node& node) {
    awaitingDestruction.emplace_back(node);
}

void LifeCycle::QueueRemoval(Component& component) {
    awaitingRemoval.emplace_back(component);
}

void LifeCycle::RunStarts() {
    // An `OnStart` can enable further components, which then start within the same call.
    while (!awaitingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            if (!component || !component->_live || component->_started || component->IsDoomed()) continue;
            component->_started = true;
            framed.push_back(component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void LifeCycle::RunFrames() {
    // Only `RunStarts` adds to this list, and it skips what has already started, so an entry
    // dropped here does not return. Switched-off components stay and are passed over below.
    std::erase_if(framed,
                  [](const Ref<Component>& component) { return !component || !component->_wantsFrames; });
    for (const Ref<Component>& entry : framed) {
        Component& component = *entry;
        if (component._live && !component.IsDoomed()) Guarded(component, [&] { component.OnFrame(); });
    }
}

void LifeCycle::RunDestruction() {
    const auto unfinished = [] {
        std::vector<Component*> found;
        for (const Ref<Component>& component : awaitingRemoval) {
            if (component) found.push_back(component.Get());
        }
        for (const Ref<Node>& node : awaitingDestruction) {
            // Inactive nodes count too: their components may have been created earlier and are
            // still owed `OnDestroy`.
            if (node) node->CollectComponents(Include::Inactive, found);
        }
        std::erase_if(found, [](const Component* component) { return !component->_created; });
        return found;
    };

    while (!awaitingRemoval.empty() || !awaitingDestruction.empty()) {
        // Every hook runs before anything is freed, so each still sees the others. A hook may doom more.
        for (auto batch = unfinished(); !batch.empty(); batch = unfinished()) {
            for (Component* component : batch) Finish(*component);
        }
        for (const Ref<Component>& component : std::exchange(awaitingRemoval, {})) {
            if (!component) continue;
            ComponentIndex::Remove(*component);
            auto& siblings = component->_node->_components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Moved out first, so that the component is destroyed at the end of this block, when
            // the list no longer holds it.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
        for (const Ref<Node>& node : std::exchange(awaitingDestruction, {})) {
            // Empty when an ancestor earlier in the list has already taken this node with it.
            if (node) node->Detach().reset();
        }
    }
}

void LifeCycle::NotifyFocus(bool focused) {
    NotifyLive([focused](Component& component) { component.OnFocus(focused); });
}

void LifeCycle::NotifyPause(bool paused) {
    NotifyLive([paused](Component& component) { component.OnPause(paused); });
}

void LifeCycle::NotifyQuit() {
    NotifyLive([](Component& component) { component.OnQuit(); });
}
