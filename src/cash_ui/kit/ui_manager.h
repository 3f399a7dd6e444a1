#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "cash_ui/kit/ui_base.h"
#include "engine/scene/template.h"

namespace QMTOOL {

class HongBaoAnimtor;

/// The root of the chat-style kit. The first one outlives every scene; later ones destroy themselves.
class UIManager : public Component {
public:
    static inline Ref<UIManager> Inst;

    /// The panels and guides. Only the root that stays builds them, so the copy in each level costs nothing.
    Template panels;
    /// Found among the panels.
    Ref<HongBaoAnimtor> hongBaoAnimator;

    template <class Panel>
    void Show(Listener<> action = {}, const PanelData& data = {}) {
        Show(typeid(Panel), std::move(action), data);
    }
    template <class Panel>
    void Hide() {
        if (const Ref<UIBase> panel = PanelOf(typeid(Panel))) panel->Hide();
    }
    void AllHide();
    void OpenMainPanel();

    /// The kit's exit dialog is open.
    bool IsQuit() const { return _isQuit; }
    void SetIsQuit(bool isQuit) { _isQuit = isQuit; }

    // The publisher's switches, asked anew at every call.

    /// There is no WeChat login, and no profile to show.
    static bool IsWeChat();
    /// Adverts pay out at once.
    static bool IsAdDebug();
    /// The cash layer is forced on, with its test page and the device's date.
    static bool IsTiXianDebug();
    static bool IsLog();
    static std::string getCash();
    static bool Getcash() { return getCash() == "1"; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Show(std::type_index type, Listener<> action, const PanelData& data);
    void RegisterPanels();
    Ref<UIBase> PanelOf(std::type_index type) const;
    void OnBackKey();

    /// In hierarchy order.
    std::vector<std::pair<std::type_index, Ref<UIBase>>> DicUIPanel;
    bool _isQuit = false;
};

class QmTool {
public:
    /// Makes the kit from the template "UIManager" unless there is one.
    static void StartQmTool();
};

}  // namespace QMTOOL
