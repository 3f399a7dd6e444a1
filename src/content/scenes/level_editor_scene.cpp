/*
 * Turns the gameplay scene into a level editor. It first builds that scene without loading a
 * level, then hides the start button, removes the tutorial overlays and lays a canvas with the
 * editor's panel over the rest. `LevelEditorUI` receives the layouts to page through, a template
 * of each fruit and the main camera. The panel's buttons call its methods directly.
 */
#include "content/scenes/level_editor_scene.h"

#include "content/scenes/gameplay_scene.h"
#include "content/screens/screen_parts.h"
#include "content/world/catalogue.h"
#include "content/world/fruit.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/devtools/level_editor_ui.h"
#include "game/scene_names.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/screens/keep_tutorial_hidden.h"

using namespace Theme;

namespace {

// Given to the editor as `FruitPosition`.
const Vec3 NewFruitPosition{0, 3.5f, 0};

/// Of every level but the first, which has the tutorial, and those that drop their own fruit.
LevelDataList Layouts() {
    // This is a copy, so erasing and rotating leave the catalogue as it is. The first group needs
    // at least one level, because erasing from an empty list is undefined.
    LevelDataList layouts = Catalogue::Get().groups.front().LevelList;
    layouts.erase(layouts.begin());
    std::erase_if(layouts, [](const LevelData& level) { return level.FallingObjectsEnabled; });
    // The first boss level leads, because its gap is narrow enough to hold a new fruit.
    std::ranges::rotate(layouts, std::ranges::find_if(layouts, &LevelData::BossLevel));
    // The rotation moves the levels before the boss to the end and keeps their order: A, B, Boss,
    // C becomes Boss, C, A, B. With no boss level in the list the order stays the same.
    return layouts;
}

void BuildPanel(Node& canvas, LevelEditorUI& editor) {
    Node& panel =
        Card(canvas, "LevelEditPanel", At(Anchor::Bottom, {0, 186}, {688, 276}), Palette::Cream, 32);
    editor.LevelEditPanel = panel;
    Text(panel, "Hint",
         "Drag a fruit to move it, double-tap it to change its kind.\n"
         "Hold it and pinch or scroll to size it; twist or shift-scroll to turn it.",
         Across(Anchor::Top, -44, 60, 16), 20, Palette::Slate);

    // Places a button by its distance from the panel's lower edge and binds it to a method of the
    // editor. The node is returned for the start/stop button, which the editor has to refer to
    // later.
    const auto addButton = [&](std::string name, Vec2 center, float width, const ButtonLook& look,
                               void (LevelEditorUI::*action)()) -> Node& {
        Button& button = RaisedButton(panel, std::move(name), At(Anchor::Bottom, center, {width, 72}), look);
        button.onClick.Add({&editor, action});
        return button.GetNode();
    };
    // Heights of the two rows above the panel's lower edge. They are 88 apart and the buttons are
    // 72 high, which leaves a gap of 16.
    constexpr float Upper = 152;
    constexpr float Lower = 64;
    addButton("PrevLevel", {-284, Upper}, 72, {"", Palette::Blue, "icons/back"}, &LevelEditorUI::PrevLevel);
    Title(panel, "Layout", "LAYOUT", At(Anchor::Bottom, {-166, Upper}, {150, 50}), 30);
    addButton("NextLevel", {-48, Upper}, 72, {"", Palette::Blue, "icons/forward"}, &LevelEditorUI::NextLevel);
    addButton("AddFruit", {166, Upper}, 308, {"FRUIT", Palette::Orange, "icons/plus"},
              &LevelEditorUI::AddFruit);

    addButton("ClearScene", {-246, Lower}, 148, {"Clear", Palette::Red}, &LevelEditorUI::ClearScene);
    addButton("LoadSavedLevel", {-88, Lower}, 148, {"Load", Palette::Violet}, &LevelEditorUI::LoadSavedLevel);
    addButton("SaveLevel", {70, Lower}, 148, {"Save", Palette::Violet}, &LevelEditorUI::SaveLevel);
    editor.StartStopEditButton =
        addButton("StartStopEditButton", {237, Lower}, 166, {"Edit"}, &LevelEditorUI::StartStopEdit);
}

void Build() {
    // It has to run first: the start button, the tutorial overlays and the tagged camera that are
    // looked up below are made here.
    BuildGameplayScene({.loadsLevel = false});
    // The editor's panel takes the place of the home view.
    Find<CanvasPanelsUIHandler>()->ButStartGame->SetActive(false);
    for (const Ref<KeepTutorialHidden>& overlay : FindAll<KeepTutorialHidden>()) overlay->GetNode().Destroy();

    // One step above the settings button, so that the editor's panel is not covered by it.
    Node& canvas = MakeCanvas(Node::Create("LevelEditorUI"), ScreenOrder::SettingsButton + 1);
    LevelEditorUI& editor = canvas.Add<LevelEditorUI>();
    editor.LevelData = Layouts();
    for (const Fruit& fruit : Fruit::All()) editor.Slicable.push_back(fruit.AsTemplate());
    editor.FruitPosition = NewFruitPosition;
    editor.TouchCam = FindWithTag(Camera::MainTag);
    BuildPanel(canvas, editor);
}

}  // namespace

SceneDefinition LevelEditorScene() {
    return {LevelEditorSceneName, Build};
}
