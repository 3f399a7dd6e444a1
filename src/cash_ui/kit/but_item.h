#pragma once

#include "engine/scene/component.h"
#include "services/chat/group.h"

class Label;

namespace QMTOOL {

/// An entry of the home page: a conversation's row or a tab. Its node carries the button.
class ButItem : public Component {
public:
    GROUP itemType = GROUP::NEW;
    /// Counts all unread lines; its parent is the badge. May be empty.
    Ref<Label> newsHint;

    /// What a press does.
    void SetButton();
    /// Guides a new player to this row, the city group's.
    void SetGuide();

private:
    void OnStart() override;

    void SetNewHint();
    void ChooseTab();
    void OnGuideClosed();
};

}  // namespace QMTOOL
