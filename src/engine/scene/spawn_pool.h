#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

/// Hands out instances of templates and takes them back for reuse. Instances go with their scene.
class SpawnPool {
public:
    /// The pool of this name, made on first use.
    static SpawnPool& Named(std::string_view name);

    /// An active instance: one that was given back, or else a new one.
    Node& Spawn(const Template& recipe);
    /// Deactivates the instance and keeps it for the next `Spawn`.
    void Despawn(Node& node);

private:
    struct Instance {
        std::string templateName;
        Ref<Node> node;
        bool inUse = true;
    };

    std::vector<Instance> _instances;
};
