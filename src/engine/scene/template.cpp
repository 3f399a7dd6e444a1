/*
 * Builds nodes from recipes inside an assembly, which holds their hooks back until they are filled
 * in and placed, and keeps a registry of recipes by name.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/format.h"
#include "engine/scene/life_cycle.h"

namespace {
std::map<std::string, Template, std::less<>> registered;
}

Node& Instantiate(const Template& recipe, const Placement& placement) {
    if (!recipe) throw std::invalid_argument("Cannot instantiate an empty template");
    Node& node = placement.parent ? placement.parent->AddChild(recipe.name) : Node::Create(recipe.name);
    Assemble([&] {
        try {
            recipe.build(node);
        } catch (...) {
            // Takes the half-built node out of the scene before the caller gets the exception.
            node.Destroy();
            throw;
        }
        // Placing follows `build`, so it overrides what the recipe set, yet it still comes before
        // the hooks.
        if (placement.position) node.SetPosition(*placement.position);
        if (placement.rotation) node.SetRotation(*placement.rotation);
    });
    return node;
}

void Assemble(const std::function<void()>& build) {
    LifeCycle::Assemble(build);
}

void Templates::Register(Template recipe) {
    const std::string name = recipe.name;
    // Registering a name again overwrites the recipe in place, so references from `Named` stay
    // valid and show the new one.
    registered[name] = std::move(recipe);
}

const Template& Templates::Named(std::string_view name) {
    const auto found = registered.find(name);
    if (found == registered.end())
        throw std::out_of_range(Format("No template is registered as \"{0}\"", name));
    return found->second;
}
