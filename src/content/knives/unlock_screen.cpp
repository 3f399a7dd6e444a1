/*
 * Builds the screen that offers a new knife, as a child of the `KnifeUnlock` component's node. The
 * blank canvas comes first, then a chest from which the knife preview rises, then a title and
 * three buttons. References to the screen and its buttons go into the component's fields, and the
 * clicks call back into the same component.
 */
#include "content/knives/unlock_screen.h"

#include "content/knives/knife_preview.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "engine/tween/ease.h"
#include "game/knives/knife_unlock.h"

using namespace Theme;

namespace {

const Vec2 ChestCenter{0, -110};
/// From the chest to where the knife floats.
const Vec2 KnifeRise{0, 335};

// One eased value drives both place and size. At 0 the knife sits in the chest at a tenth of its
// size, and at 1 it floats 335 above at full size. `OutBack` passes 1 before it settles, so the
// knife briefly overshoots both.
void PoseRisingKnife(Node& node, float t) {
    const float rise = Eased(Ease::OutBack, t);
    UiRect::Of(node).SetAnchoredPosition(KnifeRise * rise);
    node.SetLocalScale(0.1f + 0.9f * rise);
}

void AddChest(Node& panel) {
    Rays(panel, "Rays", At(ChestCenter + KnifeRise * 0.7f, {1300, 1300}), Palette::Gold.WithAlpha(0.4f));
    Node& chest = Group(panel, "Chest", At(ChestCenter, {360, 288}));
    // The pop-in goes on the picture and not on the group, because the knife hangs on the group
    // and has a motion of its own.
    PopIn(Picture(chest, "Picture", "ui/chest", Fill()).GetNode());
    Animate(ShowKnifePreview(chest, AddKnifePreview(chest), KnifeRise),
            {.seconds = 0.7f, .pose = PoseRisingKnife});
}

Node& Bind(Button& button, Listener<> action) {
    WithFeedback(button).onClick.Add(std::move(action));
    return button.GetNode();
}

}  // namespace

Node& AddBlankScreen(Node& parent, std::string name) {
    // Over the kit: a launch can bring the offer and one of the kit's pages at once.
    Node& screen = MakeCanvas(parent.AddChild(std::move(name)), Order::Kit + 1);
    Backdrop(screen, "Backdrop", Color::Hex(0x3a2f8f), Color::Hex(0xb45cd0));
    return screen;
}

void AddUnlockScreen(KnifeUnlock& unlock) {
    Node& screen = AddBlankScreen(unlock.GetNode(), "UnlockScreen");
    unlock.UnlockScreen = screen;
    Node& panel = Group(screen, "Panel");
    AddChest(panel);
    PopIn(Title(panel, "Title", "NEW KNIFE!", At({0, 506}, {CardWidth, 80}), 68, Palette::Gold).GetNode());

    // Both main buttons get this one spot, so they are alternatives for the component to choose
    // between.
    const Spot take = At({0, -344}, {400, 108});
    unlock.UnlockRewardedButton =
        Bind(RaisedButton(panel, "UnlockRewardedButton", take, {.caption = "TAKE IT"}),
             {&unlock, &KnifeUnlock::UnlockKnifeRewarded});
    unlock.UnlockNowButton = Bind(RaisedButton(panel, "UnlockNowButton", take, {.caption = "UNLOCK"}),
                                  {&unlock, &KnifeUnlock::UnlockAndEnableKnife});
    unlock.LooseItButton = Bind(LinkButton(panel, "LooseItButton", "Leave it", At({0, -446}, {260, 72})),
                                {&unlock, &KnifeUnlock::ContinueWithoutUnlocking});
}
