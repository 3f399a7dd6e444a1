/*
 * Finds or makes the node named after the last dotted part of the manager's type name, so "A.B"
 * gives "B".
 */
#include "services/sdk/singleton.h"

#include "engine/scene/find.h"

Node& Qm::Extend::ManagerNode(const std::type_info& manager) {
    const std::string name = Split(TypeName(manager), '.').back();
    const Ref<Node> found = FindNode(name);
    Node& node = found ? *found : Node::Create(name);
    node.KeepAcrossScenes();
    return node;
}
