/*
 * Lets nodes survive a change of scene, and keeps a template from being set up twice under one
 * name.
 */
#include "framework/widgets/scene_objects.h"

#include <map>

#include "engine/scene/node.h"

namespace Ferrobin::Framework {

void OnlyOneInstanceOfThisTemplate::OnCreate() {
    // Shared by all instances for the whole run; entries are not removed, so a name stays taken.
    static std::map<std::string, Ref<Node>> savedTemplates;
    if (!savedTemplates.try_emplace(templateName, GetNode()).second) return GetNode().Destroy();
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(true);
}

void PersistAcrossScenes::OnCreate() {
    GetNode().KeepAcrossScenes();
}

}  // namespace Ferrobin::Framework
