/*
 * Keeps named pools of nodes built from templates, so that a spawn wakes a returned node whose
 * template has the same name before it instantiates another.
 */
#include "engine/scene/spawn_pool.h"

#include <map>

SpawnPool& SpawnPool::Named(std::string_view name) {
    static std::map<std::string, SpawnPool> pools;
    return pools[std::string(name)];
}

Node& SpawnPool::Spawn(const Template& recipe) {
    // Entries whose node is gone or doomed leave first, so that the loop below can dereference
    // each node it picks.
    std::erase_if(_instances,
                  [](const Instance& instance) { return !instance.node || instance.node->IsDoomed(); });
    for (Instance& instance : _instances) {
        if (instance.inUse || instance.templateName != recipe.name) continue;
        instance.inUse = true;
        Node& node = *instance.node;
        node.SetActive(true);
        return node;
    }
    Node& node = Instantiate(recipe);
    _instances.push_back({recipe.name, node});
    return node;
}

void SpawnPool::Despawn(Node& node) {
    node.SetActive(false);
    // A node that this pool does not hold is only deactivated.
    const auto instance = std::ranges::find(_instances, Ref<Node>(node), &Instance::node);
    if (instance != _instances.end()) instance->inUse = false;
}
