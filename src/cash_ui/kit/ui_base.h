#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "services/chat/group.h"
#include "services/chat/wc_name_config.h"

class VisibilityGroup;

namespace QMTOOL {

/// For the log.
std::string_view NameOf(GROUP group);

inline bool IsChatGroup(GROUP group) {
    return group == GROUP::WORLD || group == GROUP::CITY;
}

/// What a panel is opened with. Each panel says which parts it reads.
struct PanelData {
    GROUP group = GROUP::NEW;
    std::string title;
    WCNameConfig sender;
};

/// A panel of the kit. It is hidden through its visibility group and never deactivated, so its routines
/// and its per-frame work go on.
class UIBase : public Component {
public:
    /// The one on this node, unless set.
    Ref<VisibilityGroup> canvasGroup;
    /// Opens the native-advert slot in place of the strip while shown.
    bool isYuansHt = true;
    /// Pauses the game while shown.
    bool isTimeScale = false;

    /// Overrides call this first.
    virtual void Show(Listener<> action, const PanelData& data);
    virtual void Hide();
    bool IsShown() const;

protected:
    /// Closes the game's settings panel if it is open.
    static void CloseSettings();

private:
    VisibilityGroup& Visibility() const;
};

}  // namespace QMTOOL
