#pragma once

#include <array>

#include "cash_ui/kit/ui_base.h"
#include "engine/core/color.h"

class Button;
class Label;

namespace QMTOOL {

class ButItem;

/// The frame of the home page: the balance with its withdraw entry, and the bottom bar.
class MainPanel : public UIBase {
public:
    // Heard only while the page is shown.
    /// Shows or hides the withdraw entry.
    static inline Signal<bool> EventButTiXian;
    /// Shows or hides the bottom bar.
    static inline Signal<bool> EventButDown;
    /// A tab has been chosen.
    static inline Signal<GROUP> EventButItem;
    static inline Signal<> SetFinger;
    static inline Signal<> SetTiXianGuide;
    /// The entry pressed last.
    static inline GROUP GetUIType = GROUP::WORLD;

    Ref<Node> tiXian;
    Ref<Node> down;
    Ref<Label> money;
    /// Messages, level, me.
    std::array<Ref<ButItem>, 3> butItem;
    Ref<Button> ButTest;
    /// Points a new player to the level tab.
    Ref<Node> finger;
    // Of the tabs' captions.
    Color tabColor = Colors::Black;
    Color chosenTabColor{0, 1, 0, 1};

    /// Raises `EventButDown` and then `EventButTiXian`.
    static void SetHomeBarShown(bool shown) {
        EventButDown(shown);
        EventButTiXian(shown);
    }

    void Show(Listener<> action, const PanelData& data) override;
    void Hide() override;
    /// For the withdraw entry's button.
    void ButTixianClick();

private:
    void OnStart() override;

    void Subscribe();
    void Unsubscribe();
    /// The messages tab for a group that has none.
    ButItem& TabOf(GROUP group) const;
    void SetMoney();
    void SetTiXian(bool shown);
    void SetDown(bool shown);
    void SetButItem(GROUP group);
    void OpenFinger();
    Routine SetHomeGuide();
    void SetGuide();
    void OnGuideClosed();

    RoutineHandle _homeGuide;
};

}  // namespace QMTOOL
