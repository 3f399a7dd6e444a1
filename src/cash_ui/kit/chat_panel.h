#pragma once

#include <deque>
#include <optional>

#include "cash_ui/kit/ui_base.h"
#include "engine/scene/template.h"

class Button;
class InputField;
class Label;
class Scrollbar;

namespace QMTOOL {

class ChatBase;

/// One group's conversation. Opened with the group and its title; its rows exist only while it is shown.
class ChatPanel : public UIBase {
public:
    // A feed has a new line.
    static inline Signal<> updateChatWorldPanel;
    static inline Signal<> updateChatCityPanel;

    /// The world group's footer, and the city group's.
    Ref<Node> noInput;
    Ref<Node> yesInput;
    Ref<Button> butClose;
    Ref<Button> butSend;
    Ref<InputField> setChatText;
    Ref<Label> title;
    Ref<Scrollbar> scrollbarVertical;
    /// The parent of the rows.
    Ref<Node> content;
    // Each carries a `ChatBase`.
    Template envelopeRow;
    Template chatRow;
    Template ownRow;

    void Show(Listener<> action, const PanelData& data) override;
    void Hide() override;

private:
    void OnStart() override;

    const Template& RowFor(Chat kind) const;
    void AddRow(const WCNameConfig& line);
    void RemoveOldestRow();
    /// Drops the rows and stops following the feed.
    void Clear();
    void ScrollToBottom();
    void OnCityLine();
    void OnWorldLine();
    Routine Guide();
    void OnSend();
    void Post(const std::string& text);

    /// Oldest first.
    std::deque<Ref<ChatBase>> AllChatBase;
    GROUP group = GROUP::WORLD;
    /// When the player last spoke, in seconds since the start of the program.
    std::optional<double> chatTime;
};

}  // namespace QMTOOL
