/*
 * Places rectangles by anchors, layouts and fitters and compares the screen areas they cover,
 * given as lower left and upper right corners. Anchored changes are mostly checked at once,
 * whereas layouts and fitters get a Step first to arrange their children.
 */
#include "engine/ui/layout.h"

#include "engine/core/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/visibility_group.h"
#include "ui_test.h"

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreenAtTheReferenceScale) {
    canvas.Get<Canvas>()->SetReferenceResolution({360, 640});
    Node& panel = canvas.AddChild("Panel");
    UiRect::Of(panel).Stretch(Margins::All(10));
    Node& corner = panel.AddChild("Corner");
    UiRect::Of(corner).Place(Anchor::TopRight, {-5, -5}, {20, 30});
    // The 720 by 1280 screen is twice the reference, so lengths double. The panel ends at (700,
    // 1260), the offset takes off 10, and the corner measures 40 by 60.
    EXPECT_TRUE(Covers(corner, {{650, 1190}, {690, 1250}}));

    corner.SetActive(false);
    Screen::SetSize(1080, 2340);
    Step();
    EXPECT_TRUE(Covers(panel, {{30, 30}, {1050, 2310}}));
    // The scale is now 1080 / 360 = 3. The corner was inactive during the resize and must have
    // followed all the same.
    EXPECT_TRUE(Covers(corner, {{975, 2205}, {1035, 2295}}));
}

TEST_F(LayoutTest, TheNodesPositionAndTheAnchoredPositionAreOne) {
    Node& parent = Box(canvas, "Parent", {0, 0}, {200, 200});
    UiRect& rect = UiRect::Of(parent.AddChild("Child")).Place(Anchor::TopRight, {0, 0}, {10, 10});
    rect.GetNode().SetPosition({150, 180, 0});
    // The anchor is the parent's top right corner at (200, 200), so (150, 180) is (-50, -20) from
    // it. Widening the parent to 300 carries the child along to x = 250.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-50, -20));

    UiRect::Of(parent).SetWidth(300);
    EXPECT_EQ(rect.GetNode().Position(), Vec3(250, 180, 0));

    Tweens::AnchoredMove(rect, Axis::X, -100, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(rect.GetNode().Position(), Vec3(200, 180, 0));
}

TEST_F(LayoutTest, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchoring) {
    Node& small = Box(canvas, "Small", {100, 100}, {100, 100});
    Node& large = Box(canvas, "Large", {300, 300}, {400, 400});
    Node& hint = small.AddChild("Hint");
    UiRect::Of(hint).Stretch(Margins::All(10));

    hint.SetParent(large);
    EXPECT_TRUE(Covers(hint, {{110, 110}, {190, 190}}));
    // Going back to the small box keeps the place on screen, which restores the margins of 10.
    // Keep::Local then carries those margins over to the large box.
    hint.SetParent(small);
    hint.SetParent(large, Keep::Local);
    EXPECT_TRUE(Covers(hint, {{310, 310}, {690, 690}}));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsRows) {
    Node& list = canvas.AddChild("List");
    UiRect::Of(list).Place(Anchor::TopLeft, {0, -280}, {200, 0});
    auto& column = list.Add<VerticalLayout>();
    column.padding = Margins::All(10);
    column.spacing = 5;
    column.childWidth = ChildSize::Fill;
    list.Add<SizeFitter>(Fit::None, Fit::Preferred);
    Node& first = Box(list, "First", {}, {1, 40});
    Node& second = Box(list, "Second", {}, {1, 60});
    Step();
    // The list's top is at 1280 - 280 = 1000. Padding 10, the first row's 40 and spacing 5 put the
    // second row's top at 945, and the whole list is 10 + 40 + 5 + 60 + 10 = 125 high.
    EXPECT_TRUE(Covers(second, {{10, 885}, {190, 945}}));
    EXPECT_TRUE(Covers(list, {{0, 875}, {200, 1000}}));

    second.SetSiblingIndex(0);
    Step();
    EXPECT_TRUE(Covers(second, {{10, 930}, {190, 990}}));

    UiRect::Of(second).SetHeight(100);
    Step();
    EXPECT_TRUE(Covers(first, {{10, 845}, {190, 885}}));

    second.Destroy();
    Step(2);
    EXPECT_TRUE(Covers(list, {{0, 940}, {200, 1000}}));
}

TEST_F(LayoutTest, ARowSharesOutSpareRoomAndAGridWraps) {
    Node& row = Box(canvas, "Row", {0, 0}, {300, 50});
    row.Add<HorizontalLayout>().childWidth = ChildSize::Preferred;
    Box(row, "Icon", {}, {50, 50});
    Node& rest = Box(row, "Rest", {}, {10, 50});
    rest.Add<LayoutElement>().flexible = 1;

    Node& grid = Box(canvas, "Grid", {0, 500}, {230, 300});
    grid.Add<GridLayout>().spacing = {10, 20};
    for (int i = 0; i < 4; ++i) Box(grid, "Cell", {}, {1, 1});
    Step();
    EXPECT_TRUE(Covers(rest, {{50, 0}, {300, 50}}));
    // Two cells of 100 with a gap of 10 need 210 of the 230 available, so the third wraps. The
    // fourth cell starts at x = 110, and its top is 800 - 100 - 20 = 680.
    EXPECT_TRUE(Covers(grid.Child(3), {{110, 580}, {210, 680}}));
}

TEST_F(LayoutTest, ABubbleGrowsWithItsTextOnceItIsOnShow) {
    auto& group = canvas.Add<VisibilityGroup>();
    group.SetShown(false);
    Node& bubble = canvas.AddChild("Bubble");
    bubble.Add<VerticalLayout>().padding = Margins::All(10);
    const UiRect& bubbleRect = bubble.Add<SizeFitter>().GetRect();
    Node& text = bubble.AddChild("Text");
    Label& label = text.Add<Label>("one two three four five six seven", 20);
    auto& fitter = text.Add<SizeFitter>();
    Step();
    // While the group is hidden the fitter has not run, so the bubble still has its starting size.
    EXPECT_EQ(bubbleRect.Size(), Vec2(100, 100));

    group.SetShown(true);
    Step();
    const Vec2 line = label.GetRect().Size();
    EXPECT_EQ(label.Lines().LineCount(), 1);
    EXPECT_EQ(bubbleRect.Size(), line + 20.0f);

    fitter.SetHorizontalFit(Fit::None);
    label.GetRect().SetWidth(200);
    Step();
    // At a width of 200 the text wraps to two lines, and the padding adds 10 on each side.
    EXPECT_EQ(bubbleRect.Size(), Vec2(220, 2 * line.y + 20));

    label.SetText("one");
    Step();
    EXPECT_EQ(bubbleRect.Height(), line.y + 20);
}

TEST_F(LayoutTest, TextShrinksUntilItFits) {
    Label& label = canvas.AddChild("Text").Add<Label>("A rather long caption", 40);
    label.SetWrap(false).SetShrinkToFit(10).GetRect().SetSize({200, 60});
    EXPECT_LE(label.Lines().Extent().Width(), 200);
    // The lower bound catches shrinking too far: the chosen size must nearly fill the 200.
    EXPECT_GT(label.Lines().Extent().Width(), 180);
}
