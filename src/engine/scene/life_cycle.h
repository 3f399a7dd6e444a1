#pragma once

#include <functional>

class Component;
class Node;

/// Runs the components' hooks. For the scene module and the frame loop; game code never calls it.
class LifeCycle {
public:
    /// Runs whichever of the create, enable and disable hooks the component's state calls for.
    static void Reconcile(Component& component);
    /// Holds back the hooks of new components until the outermost `build` has returned.
    static void Assemble(const std::function<void()>& build);

    static void QueueDestruction(Node& node);
    static void QueueRemoval(Component& component);

    static void RunStarts();
    static void RunFrames();
    static void RunDestruction();

    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

private:
    static void Disable(Component& component);
    static void Finish(Component& component);
};
