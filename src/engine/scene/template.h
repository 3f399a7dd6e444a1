#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/node.h"

/// A recipe for a node: `build` fills in a fresh node called `name`.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Where an instance goes. Position and rotation are in world space; those left out stay as built.
struct Placement {
    Ref<Node> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Builds and places an instance whole, then wakes it. Throws for an empty template.
Node& Instantiate(const Template& recipe, const Placement& placement = {});

/// Holds back the hooks of everything that `build` makes, then runs them in hierarchy order.
void Assemble(const std::function<void()>& build);

/// Templates by resource name, so that a lower layer can ask for what a higher one defines.
namespace Templates {
void Register(Template recipe);
/// Throws when none has this name.
const Template& Named(std::string_view name);
}  // namespace Templates
