/*
 * Registers the kit's two templates and adds the kit to a scene. The root template gives its
 * UIManager the function that fills the canvas, and BuildKit instantiates that template by name,
 * so RegisterKitTemplates has to run first. BuildKit then makes the controller node and ties the
 * given start button to it.
 */
#include "content/kit/kit.h"

#include "cash_ui/kit/game_ctrl.h"
#include "cash_ui/kit/system_panel.h"
#include "cash_ui/kit/ui_manager.h"
#include "content/kit/kit_panels.h"
#include "content/screens/screen_parts.h"
#include "content/theme/controls.h"
#include "engine/scene/find.h"
#include "game/knives/knife_unlock.h"
#include "services/date/time_manager1.h"
#include "services/identity/hongbao_call_back.h"

using namespace QMTOOL;

namespace {

constexpr char RootTemplate[] = "UIManager";

/// Back to front.
void BuildPanels(Node& canvas) {
    Theme::MakeCanvas(canvas, Theme::Order::Kit);
    canvas.Add<TimeManager1>();
    Kit::BuildNewsPanel(canvas);
    Kit::BuildMeInfoPanel(canvas);
    Kit::BuildChatPanel(canvas);
    Kit::BuildSystemPanel(canvas);
    Kit::BuildMainPanel(canvas);
    Kit::BuildGetMoneyPanel(canvas);
    Kit::BuildShowHongBaoPanel(canvas);
    Kit::BuildGetHongBaoPanel(canvas);
    Kit::BuildFlyingEnvelopes(canvas);
    Kit::BuildSkinPanel(canvas);
    Kit::BuildTestPanel(canvas);
    Kit::BuildWechatLoginPanel(canvas);
    Kit::BuildExitPanel(canvas);
    Kit::BuildGuides(canvas);
    // Last, when the buttons of all the panels above are on the canvas.
    AddClickSounds(canvas);
}

}  // namespace

void RegisterKitTemplates() {
    Templates::Register({RootTemplate, [](Node& root) {
                             root.Add<QMTOOL::UIManager>().panels = {"Kit", BuildPanels};
                         }});
    Templates::Register({TiXianItem::TemplateName, Kit::BuildTiXianItem});
}

void BuildKit(Button& startGame) {
    Instantiate(Templates::Named(RootTemplate));
    Node& node = Node::Create("GameCtrl");
    GameCtrl& controller = node.Add<GameCtrl>();
    // The component comes from BuildKnifeShop; without it in the scene there is nothing to find
    // here.
    controller.knifeUnlock = Find<KnifeUnlock>();
    node.Add<HongBaoCallBack>();
    startGame.onClick.Add({&controller, &GameCtrl::StartGame});
}
