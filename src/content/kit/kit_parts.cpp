/*
 * Holds the building blocks that the kit's panels share: page, dialog, row pieces and a per-frame
 * hook. Most of them only arrange nodes and hand back the piece a caller goes on to adjust. Two
 * small components do work while the game runs: Follower calls a listener in each frame, and
 * Entrance scales a dialog's window.
 */
#include "content/kit/kit_parts.h"

#include "engine/tween/ease.h"

using namespace Theme;

namespace Kit {
namespace {

// Shared by a page's title and its back button, to keep them on one line. It is also the middle of
// a header 108 high.
constexpr float TitleY = -54;

class Follower : public Component {
public:
    Listener<> follow;

private:
    void OnFrame() override { follow(); }
};

/// The theme's pop-in waits for its node to be activated, which a panel of the kit never is.
class Entrance : public Component {
    // Hidden, the progress is held at 0 and the window at 0.7 of its size; shown, it grows to 1
    // within 0.3 seconds, even while game time stands still. The exchange leaves the scale alone
    // once the progress stops changing.
    void OnFrame() override {
        constexpr float Duration = 0.3f;
        constexpr float FromScale = 0.7f;
        const bool isShown = VisibilityGroup::Shows(GetNode());
        const float progress = isShown ? Clamp01(_progress + Time::UnscaledDelta() / Duration) : 0;
        if (std::exchange(_progress, progress) == progress) return;
        GetNode().SetLocalScale(FromScale + (1 - FromScale) * Eased(Ease::OutBack, progress));
    }

    // Starts as finished, so a window that is already shown in its first frame does not pop in.
    float _progress = 1;
};

}  // namespace

Label& Page(Node& panel, std::string title, float headerHeight) {
    Group(panel, "Page", Fill({.top = headerHeight})).Add<Image>(Palette::Mist);
    Node& header = Group(panel, "Header", Across(Anchor::Top, -headerHeight / 2, headerHeight));
    header.Add<Image>(Colors::White);
    Rule(header, Anchor::Bottom, 0);
    return Title(header, "title", std::move(title), At(Anchor::Top, {0, TitleY}, {400, 60}), 38)
        .SetMarkup(false);
}

Button& BackButton(Node& page, std::string name) {
    Button& button = TouchArea(page, std::move(name), At(Anchor::TopLeft, {56, TitleY}, {112, 100}));
    Picture(button.GetNode(), "Icon", "icons/back", At({0, 0}, {52, 52}), Palette::Ink);
    return button;
}

Node& Dialog(Node& panel, const Spot& spot) {
    Dim(panel);
    Node& window = Group(panel, "Window", spot);
    window.Add<Entrance>();
    return window;
}

Label& RowText(Node& row, std::string name, std::string text, float y, Vec2 insets, float size, Color color) {
    // Makes the box one and a half times as high as the text size: size 26 at y 62 spans 42.5 to
    // 81.5.
    const float half = size * 0.75f;
    const Spot spot{Anchor::Left, Anchor::Right, {insets[0], y - half}, {-insets[1], y + half}};
    return Text(row, std::move(name), std::move(text), spot, size, color)
        .SetAlignment(Anchor::Left)
        .SetWrap(false)
        .SetMarkup(false);
}

Image& RowIcon(Node& row, std::string name, std::string_view art, float x, float side, Color tint) {
    return Picture(row, std::move(name), art, At(Anchor::Left, {x, 0}, Vec2(side)), tint);
}

Image& Rounded(Image& picture, Color ground) {
    // The cover reaches one unit beyond the picture on each side, so that no edge of it shows.
    Picture(picture.GetNode(), "Corners", "kit/corners", Fill(Margins::All(-1)), ground);
    return picture;
}

void Rule(Node& row, Vec2 anchor, float inset, Color color) {
    // Half the line's thickness of 2, towards the row's middle, so the line lies wholly inside the
    // row. Any anchor but Top counts as the bottom.
    const float inward = anchor == Anchor::Top ? -1 : 1;
    Group(row, "Rule", Across(anchor, inward, 2, inset)).Add<Image>(color).hitTarget = false;
}

void EachFrame(Node& node, Listener<> follow) {
    node.Add<Follower>().follow = std::move(follow);
}

}  // namespace Kit
