/*
 * Sends presses, moves and releases at screen points and checks which control hears them. The hits
 * go through stacking order, visibility groups, clipping and the camera of a world canvas before a
 * receiver is chosen. Other tests follow the state that outlives a press, such as the selection
 * and whether a pointer is over the interface, and the inspection lists, which must agree with
 * what a player can see and reach.
 */
#include <functional>

#include "engine/render/camera.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/visibility_group.h"
#include "ui_test.h"

namespace {

// Appends one word per event, so a single string comparison checks both which events came and in
// what order.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    std::string heard;

private:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

/// Open on the left of x = 150.
class HalfOpenCover : public Graphic {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x > 150; }
};

using PointerTest = UiTest;

}  // namespace

TEST_F(PointerTest, APressRisesToTheNearestReceiverAndClicksOnlyIfReleasedOverIt) {
    Node& button = CountingButton(canvas, {100, 100}, {100, 100}).GetNode();
    const Recorder& recorder = button.Add<Recorder>();
    Box(button, "Icon", {0, 0}, {50, 50});

    // This point is on the icon, which has no receiver of its own, so the press rises to the
    // button. The later release at (190, 190) is on the button but off the icon, and it still
    // clicks because the receiver counts, not the graphic.
    Press({110, 110});
    MoveTo({300, 300});
    Release();
    EXPECT_EQ(recorder.heard, "enter down exit up ");
    EXPECT_EQ(clicks, 0);

    Press({110, 110});
    MoveTo({300, 300});
    MoveTo({190, 190});
    Release();
    EXPECT_EQ(recorder.heard, "enter down exit up enter down exit enter up click ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, WhatKeepsAPressFromAButton) {
    const auto cover = [](Node& parent) -> Node& { return Box(parent, "Cover", {0, 0}, {720, 1280}); };
    const auto group = [](Node& node) -> VisibilityGroup& { return node.Add<VisibilityGroup>(); };
    // A click that misses the button can still be over the interface: a cover or a disabled
    // control swallows the pointer, while an invisible or inactive one lets it through. Hence the
    // two separate expectations.
    const struct {
        const char* name;
        std::function<void(Node& root, Node& button)> arrange;
        bool reached;
        bool overUi;
    } cases[] = {
        {"nothing", [](Node&, Node&) {}, true, true},
        {"depth scale 0",
         [](Node&, Node& button) {
             // With no depth the node's transform cannot be inverted as a full 3D matrix, yet its
             // face keeps its area and must still be hit.
             button.SetLocalScale({1, 1, 0});
         },
         true, true},
        {"scale 0", [](Node&, Node& button) { button.SetLocalScale(0); }, false, false},
        {"turned", [](Node&, Node& button) { button.SetLocalAngle(30); }, true, true},
        {"inactive", [](Node&, Node& button) { button.SetActive(false); }, false, false},
        {"not interactable", [](Node&, Node& button) { button.Get<Button>()->SetInteractable(false); }, false,
         true},
        {"hit tester off", [](Node& root, Node&) { root.Get<HitTester>()->SetEnabled(false); }, false, false},
        {"alpha 0", [&](Node& root, Node&) { group(root).SetAlpha(0); }, false, false},
        {"group off", [&](Node& root, Node&) { group(root).interactable = false; }, false, true},
        {"group lets through", [&](Node& root, Node&) { group(root).blocksRaycasts = false; }, false, false},
        {"later sibling", [&](Node& root, Node&) { cover(root); }, false, true},
        {"earlier sibling", [&](Node& root, Node&) { cover(root).SetSiblingIndex(0); }, true, true},
        {"no hit target", [&](Node& root, Node&) { cover(root).Get<Image>()->hitTarget = false; }, true,
         true},
        {"lower canvas", [&](Node&, Node&) { cover(MakeCanvas(-1)); }, true, true},
        {"lifted by a nested canvas",
         [&](Node& root, Node& button) {
             cover(root);
             Canvas& lift = button.Add<Canvas>();
             lift.overrideSorting = true;
             lift.sortingOrder = 1;
         },
         true, true},
        {"clipped",
         [](Node& root, Node& button) {
             Node& window = root.AddChild("Window");
             window.Add<ClipArea>();
             // Reparenting keeps the button's place on screen, which lies outside the window.
             button.SetParent(window);
         },
         false, false},
    };
    for (const auto& [name, arrange, reached, overUi] : cases) {
        SCOPED_TRACE(name);
        Node& root = MakeCanvas();
        arrange(root, CountingButton(root, {100, 100}, {100, 100}).GetNode());
        clicks = 0;
        Click({150, 150});
        EXPECT_EQ(clicks, reached ? 1 : 0);
        EXPECT_EQ(UiInput::IsPointerOverUi(), overUi);
        // The inspection must list the button exactly in those cases where a click reaches it.
        EXPECT_EQ(Inspection::Controls().size(), reached ? 1u : 0u);
        // Clears all root canvases, not just this case's root, because one case adds a second
        // canvas that would otherwise stay for the next.
        for (const Ref<Canvas>& made : Canvas::Roots()) made->GetNode().Destroy();
        Step();
    }
}

TEST_F(PointerTest, AGraphicCanLeaveAHoleForThePointer) {
    CountingButton(canvas, {100, 100}, {100, 100});
    // The cover is added after the button and lies on top of it. It takes the point at x = 180,
    // while at 120 it reports no hit and the button below gets the click.
    canvas.AddChild("Cover").Add<HalfOpenCover>().GetRect().Stretch();
    Click({180, 150});
    EXPECT_EQ(clicks, 0);
    Click({120, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheSelectionEndsWithAPressElsewhereOrWithTheControl) {
    Button& button = CountingButton(canvas, {100, 100}, {100, 100});
    Click({150, 150});
    EXPECT_EQ(UiInput::Selected(), Ref(button.GetNode()));
    Press({500, 500});
    EXPECT_FALSE(UiInput::Selected());
    EXPECT_FALSE(UiInput::IsTouchOverUi(0));
    Release();

    // The click hides the very canvas it landed on. Within that frame the pointer still counts as
    // over the interface, and the next step clears both that and the selection.
    button.onClick.Add({button, [&] { canvas.Add<VisibilityGroup>().SetShown(false); }});
    Click({150, 150});
    EXPECT_TRUE(UiInput::IsPointerOverUi());
    Step();
    EXPECT_FALSE(UiInput::IsPointerOverUi());
    EXPECT_FALSE(UiInput::Selected());
}

TEST_F(PointerTest, ASecondFingerWorksAControlOfItsOwn) {
    using enum HostInput::Pointer::Phase;
    CountingButton(canvas, {100, 100}, {100, 100});
    // Press here is the phase brought in by the using declaration, which hides the fixture's
    // method of that name. Pointer 0 goes down on empty screen, so only the touch query for
    // pointer 1 reports the interface.
    Input::Post(HostInput::Pointer{Press, {500, 500}, 0});
    Input::Post(HostInput::Pointer{Press, {150, 150}, 1});
    Step();
    EXPECT_FALSE(UiInput::IsPointerOverUi());
    EXPECT_TRUE(UiInput::IsTouchOverUi(1));
    Input::Post(HostInput::Pointer{Release, {150, 150}, 1});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AWorldCanvasIsHitThroughItsCamera) {
    Node& eye = Node::Create("Camera");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>().orthographicSize = 6.4f;
    Node& sign = Node::Create("Sign");
    sign.Add<Canvas>(CanvasMode::World);
    sign.Add<HitTester>();
    sign.SetLocalScale(0.02f);
    sign.SetPosition({1, 0, 0});
    // An orthographic size of 6.4 shows 12.8 units over 1280 pixels, so a unit is 100 pixels. The
    // sign's middle is at x = 360 + 100 = 460, and 100 canvas units at scale 0.02 are 200 pixels
    // wide, giving 360 to 560.
    EXPECT_TRUE(Covers(CountingButton(sign, {0, 0}, {100, 100}).GetNode(), {{360, 540}, {560, 740}}));
    Click({350, 640});
    Click({550, 730});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, InspectionListsOnlyTheTextsInView) {
    const auto text = [](Node& parent, std::string words) -> Label& {
        return parent.AddChild("Text").Add<Label>(std::move(words));
    };
    // The one text expected in the list comes back without its markup.
    text(canvas, "<b>seen</b>");
    text(canvas, "");
    text(canvas, "clear").color.a = 0;
    text(canvas, "inactive").GetNode().SetActive(false);
    text(canvas, "hidden").GetNode().Add<VisibilityGroup>().SetAlpha(0);
    Node& holder = Node::Create("Holder");
    // The hiding group sits above the canvas, so the search for hidden parents must not stop at
    // the canvas node.
    holder.Add<VisibilityGroup>().SetAlpha(0);
    text(holder.AddChild("Canvas").Add<Canvas>().GetNode(), "hidden from above the canvas");
    // The offset puts the middle at x = 360 + 500 = 860, beyond the 720 pixel wide screen.
    text(canvas, "off screen").GetRect().SetAnchoredPosition({500, 0});
    Node& window = canvas.AddChild("Window");
    window.Add<ClipArea>();
    text(window, "clipped").GetRect().SetAnchoredPosition({0, 150});

    const std::vector<Inspection::ShownText> texts = Inspection::Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "seen");
    EXPECT_LT(glm::distance(texts[0].rect.Center(), Vec2(360, 640)), 1);
}
