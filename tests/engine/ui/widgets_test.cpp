/*
 * Drives the widgets with posted pointer, wheel, key and text input on a canvas where a unit is a
 * pixel, and checks the values, callbacks and screen rectangles that result. The scroll and text
 * fixtures create their widgets in member initializers and wire them in the constructor, which
 * ends with a step or a click, so a test starts from a laid-out list or a focused field.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/visibility_group.h"
#include "ui_test.h"

namespace {

using WidgetTest = UiTest;

/// A view from y = 100 to 400 over ten buttons of 100 each, with a scrollbar beside it.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        // The content starts with no height. The fitter below gives it the preferred 10 * 100 =
        // 1000, so in a view of 300 the list can scroll by 700.
        view.content = UiRect::Of(list).Place(Anchor::TopLeft, {0, 0}, {200, 0});
        list.Add<VerticalLayout>();
        list.Add<SizeFitter>(Fit::None, Fit::Preferred);
        for (int i = 0; i < 10; ++i) CountingButton(list, {}, {200, 100});
        bar.SetHandle(UiRect::Of(bar.GetNode().AddChild("Handle")));
        view.SetScrollbar(bar);
        Step();
    }

    float Scrolled() const { return view.content->AnchoredPosition().y; }

    ScrollView& view = Box(canvas, "View", {100, 100}, {200, 300}).Add<ScrollView>();
    Node& list = view.GetNode().AddChild("List");
    Scrollbar& bar = Box(canvas, "Bar", {300, 100}, {20, 300}).Add<Scrollbar>();
};

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        field.SetParts(label);
        field.onEndEdit.Add({field, [this](const std::string& text) { ended.push_back(text); }});
        Click({150, 120});
    }

    // The listener writes to `ended`, which dies before the engine held by the base class, so it
    // is removed lest a field that loses focus during teardown call it.
    ~InputFieldTest() override { field.onEndEdit.Clear(); }

    void Type(std::string text, bool composing = false) {
        Input::Post(HostInput::Text{std::move(text), composing});
        Step();
    }

    InputField& field = Box(canvas, "Field", {100, 100}, {200, 50}).Add<InputField>();
    Label& label = field.GetNode().AddChild("Text").Add<Label>();
    std::vector<std::string> ended;
};

}  // namespace

TEST_F(WidgetTest, AToggleGroupKeepsExactlyOneOn) {
    auto& group = canvas.Add<ToggleGroup>();
    std::string heard;
    for (const int i : {0, 1}) {
        Toggle& toggle = Box(canvas, "Tab", {100 * i, 0}, {100, 100}).Add<Toggle>();
        toggle.SetGroup(group);
        toggle.SetMarks(toggle.GetNode().AddChild("Mark"));
        toggle.onValueChanged.Add(
            {toggle, [&, i](bool on) { heard += std::to_string(i) + (on ? "+" : "-"); }});
    }
    // The first click turns tab 0 on, the second swaps to tab 1, and the third hits the tab that
    // is already on, which changes nothing and calls no listener.
    for (const float x : {50, 150, 150}) Click({x, 50});
    EXPECT_EQ(heard, "0+0-1+");
    EXPECT_FALSE(canvas.Child(0).Child(0).IsActive());
    EXPECT_TRUE(canvas.Child(1).Child(0).IsActive());
}

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsRange) {
    Slider& slider = Box(canvas, "Slider", {100, 100}, {200, 20}).Add<Slider>();
    Node& fill = slider.GetNode().AddChild("Fill");
    slider.SetParts(UiRect::Of(fill).Stretch());
    slider.wholeNumbers = true;
    slider.SetRange(1, 11);

    // (203 - 100) / 200 is 0.515 of the range, so 1 + 0.515 * 10 = 6.15 rounds to 6. The fill
    // follows the rounded value: (6 - 1) / 10 is half of the width.
    Press({203, 110});
    EXPECT_EQ(slider.Value(), 6);
    EXPECT_TRUE(Covers(fill, {{100, 100}, {200, 120}}));
    MoveTo({600, 500});
    Release();
    EXPECT_EQ(slider.Value(), 11);

    slider.SetInteractable(false);
    Click({110, 110});
    EXPECT_EQ(slider.Value(), 11);
}

TEST_F(ScrollViewTest, ADragScrollsInPlaceOfClickingAndFlingsOnUntilCaught) {
    Press({200, 110});
    MoveTo({200, 113});
    Release();
    EXPECT_EQ(clicks, 1);

    // The list follows the pointer by 50 + 50 = 100, and the release keeps its speed, so five
    // steps later it is past 150.
    Press({200, 110});
    MoveTo({200, 160});
    MoveTo({200, 210});
    EXPECT_FLOAT_EQ(Scrolled(), 100);
    Release();
    EXPECT_EQ(clicks, 1);
    Step(5);
    const float flungTo = Scrolled();
    EXPECT_GT(flungTo, 150);

    Press({200, 110});
    Step(5);
    EXPECT_FLOAT_EQ(Scrolled(), flungTo);
}

TEST_F(ScrollViewTest, TheScrollbarAndTheWheelMoveItWithinItsEnds) {
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    // The middle of the bar, 250 between 100 and 400, stands for the value 0.5 and so for half of
    // the 700.
    Click({310, 250});
    EXPECT_NEAR(Scrolled(), 350, 0.01f);

    MoveTo({200, 200});
    Input::Post(HostInput::Wheel{100});
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    Node& newest = CountingButton(list, {}, {200, 100}).GetNode();
    bar.SetValue(0);
    Step();
    EXPECT_TRUE(Covers(newest, {{100, 100}, {300, 200}}));

    // One button of 100 is left in a view of 300, so there is nothing to scroll and it sits at the
    // top, 300 to 400.
    for (int i = 0; i < 10; ++i) list.Child(i).SetActive(false);
    Step();
    EXPECT_TRUE(Covers(newest, {{100, 300}, {300, 400}}));
}

TEST_F(InputFieldTest, EditsWholeCharactersAndTakesComposedText) {
    field.characterLimit = 4;
    Type("a");
    Type("ni", true);
    Hit(Key::Backspace);
    EXPECT_EQ(label.Text(), "ani");
    EXPECT_EQ(field.Text(), "a");

    // The limit counts characters, not bytes: `a` and three of these four fit. Committed text
    // takes the place of the composed `ni`.
    Type("你好吗呀");
    EXPECT_EQ(field.Text(), "a你好吗");
    Hit(Key::Left);
    Hit(Key::Backspace);
    Type("b");
    Hit(Key::Return);
    Type("late");
    EXPECT_EQ(ended, std::vector<std::string>{"a你b吗"});
    EXPECT_EQ(label.Text(), "a你b吗");
}

TEST_F(InputFieldTest, KeepsKeysFromTheGameUntilItIsLeftOrHidden) {
    Input::Post(HostInput::KeyChange{Key::R});
    Step();
    EXPECT_FALSE(Input::KeyPressed(Key::R));
    Click({600, 600});
    EXPECT_FALSE(Input::IsTyping());

    Click({150, 120});
    EXPECT_TRUE(Input::IsTyping());
    canvas.Add<VisibilityGroup>().SetShown(false);
    Step();
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, KeepsTheCaretInViewInALongText) {
    // The field ends at x = 100 + 200 = 300, and the caret must not pass that edge however long
    // the text grows.
    Type("a line that is far too long for the field");
    const Rect caret = label.GetNode().GetInChildren<Image>()->GetRect().ScreenRect();
    EXPECT_NEAR(caret.max.x, 300, 0.5f);
}
