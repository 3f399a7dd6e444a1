/*
 * Builds the theme's controls out of nested plates, pictures and labels, then adds the engine
 * component that makes them work and tells it which parts it drives. The raised buttons all pass
 * through ButtonFace and AddCaptionAndIcon. Many proportions, such as font size, lip depth and
 * knob size, are computed from the node's rectangle while building, so the parent needs its final
 * size by then; a later resize does not recompute them.
 */
#include "content/theme/controls.h"

#include "engine/core/format.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Theme {
namespace {

void AddCaptionAndIcon(Node& face, const ButtonLook& look) {
    const Vec2 size = UiRect::Of(face).Size();
    const Color ink = IsLight(look.color) ? Palette::Ink : Colors::White;
    const float iconSide = size.y * (look.caption.empty() ? 0.66f : 0.56f);
    float captionShift = 0;
    Vec2 iconCenter(0);
    const float fontSize = std::min(size.y * 0.46f, 46.0f);
    if (!look.icon.empty() && !look.caption.empty()) {
        // The two are centred as a pair.
        captionShift = iconSide * 1.2f;
        const float textWidth = TextLayout::Measure(look.caption, {.size = fontSize, .bold = true}).x;
        // The pair is as wide as the shift plus the text, and the icon goes to its left end. On a
        // face of 200 by 80 with text 100 wide, the icon is 44.8, the shift 53.76 and the pair
        // 153.76, so the icon's middle is at -54.48. Wider pairs are capped at 200 - 40 = 160,
        // which keeps the icon 20 from the edge.
        iconCenter.x = (iconSide - std::min(textWidth + captionShift, size.x - size.y / 2)) / 2;
    }
    if (!look.icon.empty()) {
        // Pictures under icons/ are dyed to contrast with the face; others keep their own colours,
        // as white changes nothing.
        const Color tint = look.icon.starts_with("icons/") ? ink : Colors::White;
        Picture(face, "Icon", look.icon, At(iconCenter, Vec2(iconSide)), tint);
    }
    if (!look.caption.empty()) {
        Title(face, "Text", look.caption, Fill({.left = size.y / 4 + captionShift, .right = size.y / 4}),
              fontSize, ink);
    }
}

Node& ClearArea(Node& parent, std::string name, const Spot& spot) {
    return Group(parent, std::move(name), spot).Add<Image>(Colors::Clear).GetNode();
}

}  // namespace

Node& ButtonFace(Node& parent, std::string name, const Spot& spot, const ButtonLook& look) {
    const Color lipColor = look.color == Colors::White ? Color::Hex(0xc3c8e6) : Palette::Lip(look.color);
    Image& lip = Plate(parent, std::move(name), spot, lipColor, look.radius);
    lip.hitTarget = true;
    const float height = lip.GetRect().Height();
    // A height of 40 would give 3.2 and is raised to 4, 88 gives 7.04, and 120 would give 9.6 and
    // is held at 9.
    const float depth = std::clamp(height * 0.08f, 4.0f, 9.0f);
    Node& face = Plate(lip.GetNode(), "Face", Fill({.bottom = depth}), look.color, look.radius).GetNode();
    if (!look.caption.empty()) {
        Plate(face, "Gloss", Across(Anchor::Top, -height * 0.17f, height * 0.18f, height * 0.3f),
              Colors::White.WithAlpha(0.22f), Pill);
    }
    AddCaptionAndIcon(face, look);
    // The lip holds the face, so a component that is added to the returned node acts for the whole
    // button.
    return lip.GetNode();
}

Button& RaisedButton(Node& parent, std::string name, const Spot& spot, const ButtonLook& look) {
    return ButtonFace(parent, std::move(name), spot, look).Add<Button>();
}

Button& IconButton(Node& parent, std::string name, std::string_view icon, const Spot& spot) {
    return RaisedButton(parent, std::move(name), spot,
                        {.color = Colors::White, .icon = Format("icons/{0}", icon), .radius = 22});
}

Button& LinkButton(Node& parent, std::string name, std::string caption, const Spot& spot, Color color) {
    Button& button = TouchArea(parent, std::move(name), spot);
    Title(button.GetNode(), "Text", std::move(caption), Fill(),
          std::min(button.GetRect().Height() / 2, 34.0f), color);
    return button;
}

Button& CloseButton(Node& parent, std::string name, const Spot& spot) {
    return RaisedButton(parent, std::move(name), spot, {.color = Colors::White, .icon = "icons/close"});
}

Button& TouchArea(Node& parent, std::string name, const Spot& spot) {
    return ClearArea(parent, std::move(name), spot).Add<Button>();
}

Node& SwitchFace(Node& parent, std::string name, bool on) {
    Image& track = Plate(parent, std::move(name), Fill(), on ? Palette::Green : Color::Hex(0xc3c8dc), Pill);
    const float height = track.GetRect().Height();
    const Vec2 side = on ? Anchor::Right : Anchor::Left;
    // The knob's middle is half the height in from its end: in a track 56 high it is 44 wide, 28
    // from the end, with a gap of 6 around it.
    Picture(track.GetNode(), "Knob", "ui/disc", At(side, {(0.5f - side.x) * height, 0}, Vec2(height - 12)));
    return track.GetNode();
}

Toggle& Switch(Node& parent, std::string name, const Spot& spot) {
    Node& node = ClearArea(parent, std::move(name), spot);
    Node& off = SwitchFace(node, "Off", false);
    Node& on = SwitchFace(node, "On", true);
    Toggle& toggle = node.Add<Toggle>();
    toggle.SetMarks(on, off);
    return toggle;
}

Slider& ValueSlider(Node& parent, std::string name, const Spot& spot) {
    Node& node = ClearArea(parent, std::move(name), spot);
    // The inset of 22 is half the handle's width of 44, so the handle stays inside the area at
    // both ends.
    Node& track = Plate(node, "Track", Across(Anchor::Center, 0, 16, 22), Palette::Sand, Pill).GetNode();
    Image& fill = Plate(track, "Fill", Fill(), Palette::Green, Pill);
    Image& handle = Picture(track, "Handle", "ui/disc", At({0, 0}, {44, 44}), Palette::Lip(Palette::Green));
    Picture(handle.GetNode(), "Knob", "ui/disc", Fill(Margins::All(6)));
    Slider& slider = node.Add<Slider>();
    slider.SetParts(fill.GetRect(), handle.GetRect());
    return slider;
}

InputField& TextField(Node& parent, std::string name, std::string placeholder, const Spot& spot,
                      Color color) {
    Image& well = Plate(parent, std::move(name), spot, color, 18);
    well.hitTarget = true;
    Node& area = Group(well.GetNode(), "Area", Fill({.left = 20, .right = 20}));
    const float size = std::min(well.GetRect().Height() * 0.44f, 32.0f);
    // Hint and text fill the same area, so the field is given both and the hint has to go once
    // there is text.
    Label& hint = Text(area, "Placeholder", std::move(placeholder), Fill(), size, Palette::Slate);
    hint.SetAlignment(Anchor::Left);
    Label& text = Text(area, "Text", "", Fill(), size).SetShrinkToFit(0).SetAlignment(Anchor::Left);
    InputField& field = well.GetNode().Add<InputField>();
    field.SetParts(text, hint.GetNode());
    return field;
}

ScrollView& List(Node& parent, std::string name, const Spot& spot, float spacing, const Margins& padding) {
    Node& node = ClearArea(parent, std::move(name), spot);
    Node& content = Group(node, "Content", Across(Anchor::Top, 0, 0));
    // With the pivot at the top, added rows push the foot down and leave the top where it is.
    UiRect::Of(content).SetPivot(Anchor::Top);
    VerticalLayout& column = content.Add<VerticalLayout>();
    column.spacing = spacing;
    column.padding = padding;
    column.childWidth = ChildSize::Fill;
    content.Add<SizeFitter>(Fit::None, Fit::Preferred);

    // A strip 8 wide, 4 from the right edge and 8 short of the top and the foot. It is the
    // content's sibling, so it does not scroll with the rows.
    Node& track = Group(node, "Scrollbar", {Anchor::BottomRight, Anchor::TopRight, {-12, 8}, {-4, -8}});
    Image& handle = Plate(track, "Handle", Fill(), Palette::Ink.WithAlpha(0.18f), 4);
    handle.hitTarget = true;
    Scrollbar& scrollbar = track.Add<Scrollbar>();
    scrollbar.SetHandle(handle.GetRect());

    ScrollView& view = node.Add<ScrollView>();
    view.content = UiRect::Of(content);
    view.SetScrollbar(scrollbar);
    return view;
}

}  // namespace Theme
