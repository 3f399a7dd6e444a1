/*
 * Builds the debug menu: a window with a row of tabs, one for each entry in `Pages`. Each tab is a
 * toggle in a shared group, and its value shows or hides the page that belongs to it. Pages are
 * hidden through a `VisibilityGroup` and stay active. The close button calls a component that one
 * of the pages brings along, so it is wired after the pages.
 */
#include "content/scenes/debug_scene.h"

#include <array>

#include "content/devtools/debug_pages.h"
#include "content/devtools/debug_rows.h"
#include "content/theme/motion.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/visibility_group.h"
#include "framework/widgets/non_drawing_graphic.h"
#include "game/devtools/other_debug.h"
#include "game/scene_names.h"

using namespace Theme;

namespace {

// `name` becomes the name of the panel's node, `caption` is what the tab shows, and `build` fills
// the panel.
struct Page {
    const char* name;
    const char* caption;
    void (*build)(Node&);
};

// The order here is the order of the tabs, and the first entry is the page that is open at the
// start.
constexpr std::array Pages{
    Page{"LevelSelectionDebug", "Levels", BuildLevelSelectionPage},
    Page{"BackgroundDebug", "Scene", BuildBackgroundPage},
    Page{"UIDebug", "HUD", BuildHudPage},
    Page{"OtherDebug", "Other", BuildOtherPage},
    Page{"DebugOptions", "Options", BuildOptionsPage},
};

// It is added twice to the window's width, so a page between its margins is exactly
// `DebugRows::Width` wide.
constexpr float Margin = 30;
/// It leaves the HUD in view.
const Vec2 WindowSize{DebugRows::Width + 2 * Margin, 720};

/// A hidden page stays active, so that it applies its saved switches when the menu opens.
void AddPage(Node& window, Node& tabs, const Page& page) {
    Node& panel =
        Group(window, page.name, Fill({.left = Margin, .right = Margin, .top = 178, .bottom = Margin}));
    page.build(panel);
    VisibilityGroup& visibility = panel.Add<VisibilityGroup>();
    visibility.SetShown(false);

    Node& tab = Group(tabs, page.caption, At({0, 0}, {100, 56}));
    tab.Add<Image>(Colors::Clear);
    Node& off = Title(tab, "Off", page.caption, Fill(), 22, Palette::Slate).GetNode();
    Node& on = Plate(tab, "On", Fill(), Palette::Violet, Pill).GetNode();
    Title(on, "Text", page.caption, Fill(), 22, Colors::White);

    Toggle& toggle = tab.Add<Toggle>();
    toggle.SetMarks(on, off);
    toggle.SetGroup(tabs.Get<ToggleGroup>());
    toggle.onValueChanged.Add({&visibility, &VisibilityGroup::SetShown});
    // This compares addresses, so `page` has to be a reference into `Pages`; a copy would never
    // match. The listener is added before this, so that switching the first tab on also shows its
    // page.
    toggle.SetOn(&page == &Pages.front());
}

void Build() {
    Node& canvas = MakeCanvas(Node::Create("DebugMenu"), Order::Debug);
    Group(canvas, "Shield").Add<Ferrobin::Framework::UI::NonDrawingGraphic>();
    Node& window = PopIn(Card(canvas, "Window", At({0, -14}, WindowSize)));
    Title(window, "Title", "DEBUG MENU", At(Anchor::Top, {0, -60}, {400, 64}), 46);

    Node& tabs = Plate(window, "Tabs", Across(Anchor::Top, -138, 56, Margin), Palette::Sand, Pill).GetNode();
    tabs.Add<HorizontalLayout>().childWidth = ChildSize::Fill;
    // It has to exist before the loop, because `AddPage` fetches it from the tabs' node.
    tabs.Add<ToggleGroup>();
    for (const Page& page : Pages) AddPage(window, tabs, page);

    CloseButton(window, "CloseMenu", At(Anchor::TopRight, {-30, -18}, {72, 76}))
        .onClick.Add({window.GetInChildren<OtherDebug>(), &OtherDebug::CloseMenu});
}

}  // namespace

SceneDefinition DebugScene() {
    return {DebugSceneName, Build};
}
