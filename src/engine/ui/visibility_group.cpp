/*
 * Combines the groups on a node and its ancestors: queries climb the parents and stop at the first
 * enabled group that fails, while `Affect` folds one group into the drawing context.
 */
#include "engine/ui/visibility_group.h"

#include "engine/ui/layout.h"
#include "engine/ui/ui_context.h"

namespace {

template <class Test>
bool EveryGroupAbove(const Node& node, Test test) {
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        const Ref<VisibilityGroup> group = above->Get<VisibilityGroup>();
        if (group && group->IsEnabled() && !test(*group)) return false;
    }
    return true;
}

}  // namespace

void VisibilityGroup::SetAlpha(float alpha) {
    // Tested before the assignment, since only leaving 0 can reveal anything.
    if (_alpha == 0 && alpha > 0) Layout::RetryHidden();
    _alpha = Clamp01(alpha);
}

void VisibilityGroup::SetShown(bool shown) {
    SetAlpha(shown ? 1 : 0);
    interactable = blocksRaycasts = shown;
}

void VisibilityGroup::OnDisable() {
    // A disabled group is skipped by the queries, so what it hid may show now.
    if (_alpha == 0) Layout::RetryHidden();
}

bool VisibilityGroup::Shows(const Node& node) {
    return EveryGroupAbove(node, [](const VisibilityGroup& group) { return group._alpha > 0; });
}

bool VisibilityGroup::AllowsInput(const Node& node) {
    return EveryGroupAbove(
        node, [](const VisibilityGroup& group) { return group._alpha > 0 && group.interactable; });
}

void VisibilityGroup::Affect(UiContext& context) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    context.tint.a *= _alpha;
    context.blocksRaycasts &= blocksRaycasts;
}
