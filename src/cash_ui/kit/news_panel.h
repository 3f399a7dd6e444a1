#pragma once

#include "cash_ui/kit/ui_base.h"

class Label;

namespace QMTOOL {

/// The look of a conversation's row. Its node also carries a `ButItem`.
class NewsItem : public Component {
public:
    Ref<Label> chatNumber;
    Ref<Label> chatTitle;
    Ref<Label> chatcontent;
    Ref<Node> chatNumberIcon;

    /// For the builder: takes each reference that is still empty from its usual place among the children.
    void FillMissingReferences();
    /// An empty title or content leaves the one on show.
    void UpdateData(int unread, const std::string& title, const std::string& content);
};

/// The messages tab: the world group, the city group and the system messages.
class NewsPanel : public UIBase {
public:
    Ref<NewsItem> worldItem;
    Ref<NewsItem> cityItem;
    Ref<NewsItem> systemItem;

    void Show(Listener<> action, const PanelData& data) override;

private:
    void OnCreate() override;

    void WorldUpdateData();
    void CityUpdateData();
    void SystemUpdateData();
};

}  // namespace QMTOOL
