/*
 * Builds the hints that point the player to the next thing to press. `AddHint` gives each one a
 * ring, a speech bubble and a hand, all anchored to one node, and adds a `HoleCover` that keeps
 * this node on the guide's first target. The parts therefore follow the target without any code of
 * their own. Hints start inactive and are stored by name in `GuideUI`.
 */
#include "cash_ui/guide/guide_manager.h"
#include "cash_ui/guide/guide_ui.h"
#include "content/kit/kit_panels.h"
#include "content/kit/kit_parts.h"

using namespace QMTOOL;
using namespace Theme;

namespace Kit {
namespace {

enum class Side { Above, Below };

/// Keeps its rectangle on the guide's hole, so that a hint's parts can be anchored to that.
class HoleCover : public UiComponent {
    // Repeated each frame, so the hint follows a target that moves or changes size.
    void OnFrame() override { Cover(); }
    /// Being lifted onto the mask comes before the hint's first frame.
    void OnRearranged(Keep) override { Cover(); }

    void Cover() {
        const Guider::Rects& holes = Guider::GuideManager::inst().Targets();
        // Without a target the hint keeps its last place and size.
        if (holes.empty() || !holes.front()) return;
        // Measured in the parent's space, because the position set below is local to that parent,
        // whichever it is at the time.
        const Rect hole = holes.front()->BoundsIn(UiRect::Of(*GetNode().Parent()));
        GetRect().SetSize(hole.Size());
        GetNode().SetLocalPosition({hole.Center(), 0});
    }
};

/// Pressing the bubble does the same as pressing what it points to.
Button& AddBubble(Node& hint, std::string text, Side side) {
    const bool isAbove = side == Side::Above;
    // Both spots give the bubble's middle. Being 104 high, it keeps 44 clear of the hole when
    // above and 80 when below.
    const Spot spot =
        isAbove ? At(Anchor::Top, {0, 96}, {520, 104}) : At(Anchor::Bottom, {0, -132}, {520, 104});
    Node& bubble = Card(hint, "btnClose", spot, Palette::Cream, 34);
    const Spot tail = At(isAbove ? Anchor::Bottom : Anchor::Top, {0, isAbove ? -13 : 13}, {48, 32});
    // The picture is turned half round when the bubble is above, so that the tail points down at
    // the hole.
    Picture(bubble, "Tail", "kit/tail", tail, Palette::Cream).GetNode().SetLocalAngle(isAbove ? 180 : 0);
    RowIcon(bubble, "Icon", "ui/envelope", 56, 64);
    Title(bubble, "Text", std::move(text), Fill({.left = 96, .right = 28}), 32);
    return PopIn(bubble).Add<Button>();
}

GuidePanel& AddHint(Node& guides, std::string name, std::string text, Side side) {
    Node& node = Group(guides, name);
    GuidePanel& panel = node.Add<GuidePanel>();
    panel.area = UiRect::Of(Group(node, "area", At({0, 0}, {400, 120})));

    // The size is a starting value, which `HoleCover` replaces once there is a target.
    Node& hint = Group(node, name + "Hint", At({0, 0}, {400, 120}));
    panel.guide = UiRect::Of(hint);
    // The ring reaches 6 beyond the hole on each side, and must be free to stretch since holes
    // differ in shape.
    Picture(hint, "Ring", "kit/ring", Fill(Margins::All(-6)), Palette::Gold).keepAspect = false;
    panel.btnClose = AddBubble(hint, std::move(text), side);
    PointingHand(hint, "Hand", {0.84f, 0.4f}, {0, 0});
    hint.Add<HoleCover>();
    node.SetActive(false);
    return panel;
}

}  // namespace

void BuildGuides(Node& canvas) {
    Node& node = Group(canvas, "GuideUI");
    GuideUI& guides = node.Add<GuideUI>();
    guides.cityHome = AddHint(node, "cityHome", "同城群里有你的红包！", Side::Below);
    guides.cityChat = AddHint(node, "cityChat", "点一下，拆开红包", Side::Above);
    guides.getHongBao = AddHint(node, "getHongBao", "收下红包，存入余额", Side::Below);
    guides.getHongBaoHome = AddHint(node, "getHongBaoHome", "今天可以提现啦！", Side::Below);
    guides.getTiXian = AddHint(node, "getTiXian", "点这里，马上提现", Side::Above);
}

}  // namespace Kit
