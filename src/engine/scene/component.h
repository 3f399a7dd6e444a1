#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Node;
enum class Keep;

/// Behaviour or data on a node. Add one with `Node::Add`.
///
/// Hooks, in order: `OnCreate` once, when the node is first active; `OnEnable`; `OnStart` once, before
/// the first `OnFrame`; `OnFrame`; `OnDisable`; `OnDestroy` if `OnCreate` ran. Activating a node runs
/// `OnCreate` and `OnEnable` at once. From the moment its destruction is asked for, a component gets
/// only `OnDisable` and `OnDestroy`.
///
/// `Node::Copy` copies components with their copy constructors and then runs their hooks afresh; reset
/// run-time state in `OnCreate`. Handles in a copy point where the original's do.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;

    /// Not yet available in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Removes this component alone, at the end of the frame.
    void Remove();
    /// The removal of this component or the destruction of its node has been asked for.
    bool IsDoomed() const;

    /// Runs the routine up to its first wait. It ends when the node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    std::string Describe() const override;

protected:
    /// As soon as the component is on its node, active or not, and so before its fields are filled in.
    virtual void OnAttach() {}
    /// The node, active or not, has a new parent or a new place among its siblings.
    virtual void OnRearranged(Keep /*kept*/) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class LifeCycle;
    friend class ComponentIndex;

    /// A component that does not override this drops out of the per-frame list.
    virtual void OnFrame() { _wantsFrames = false; }

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    Node* _node = nullptr;
    Copier _copier = nullptr;
    std::uint64_t _serial = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _wantsFrames = true;
    bool _hasRunRoutines = false;
    bool _removed = false;
};
