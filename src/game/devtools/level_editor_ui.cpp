/*
 * Runs an editor for a custom level that switches itself into edit mode shortly after the start.
 * While editing, the frame update picks the held fruit, gestures move, turn, scale or swap it, and
 * a layout change replaces the level around the placed fruits. Leaving edit mode hands the fruits
 * back to physics, turns the slicers on and saves the result. _addedFruits lists the placed
 * parents, while the held fruit and the saved values belong to a parent's first child.
 */
#include "game/devtools/level_editor_ui.h"

#include <utility>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"
#include "game/devtools/custom_level_data.h"
#include "game/hud/ui_progress_handler.h"
#include "game/knives/knife_unlock.h"
#include "game/level/game_play_handler.h"
#include "game/level/level_manager.h"
#include "game/pieces/slicable_data.h"
#include "game/port.h"
#include "game/scene_names.h"
#include "game/swipe/cutting_ui.h"
#include "services/adverts/yuans_ht_panel.h"

namespace {

/// Long enough for a level to have been placed and to have started.
constexpr float SettleDelay = 0.1f;
constexpr float MinimumPanCentimeters = 0.5f;
constexpr float PanPixelsPerUnit = 50;
constexpr float PinchPerScale = 5;
/// Any smaller and a fruit could not be picked up again.
constexpr float LeastScale = 0.2f;

// Guards the lookups against an index saved for another list: with 5 entries, 4 stays 4, while 5
// and -1 become 0. An empty list gives 0 too, so callers need at least one entry.
int IndexOrFirst(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

}  // namespace

void LevelEditorUI::OnStart() {
    TryGetService(_saveMan);
    _cam = TouchCam->Get<Camera>();
    LevelEditPanel->SetActive(false);
    Find<LevelManager>()->SetZoning(_currentLevel);
    // These two outlive the scene that opened the editor, and would cover its panel.
    GamePort::Get().SetHomeBarShown(false);
    YuansHTPanel::SetHT(false);
    // The first call finds _editMode false and starts editing; the next one stops it.
    After(SettleDelay, {this, &LevelEditorUI::StartStopEdit});
}

void LevelEditorUI::OnFrame() {
    if (!_editMode) return;
    // A fruit that is dragged far off removes itself.
    std::erase_if(_addedFruits, [](const Ref<Node>& fruit) { return !fruit || fruit->ChildCount() == 0; });
    // Picked once on the press and kept until the release, so a fast drag keeps its fruit even
    // when the pointer leaves the collider.
    if (Input::PointerPressed()) _holdObj = FruitUnderPointer();
    if (Input::PointerReleased()) _holdObj = {};
}

void LevelEditorUI::StartStopEdit() {
    if (_editMode) {
        StopEditing();
    } else {
        StartEditing();
    }
    LevelEditPanel->SetActive(_editMode);
}

void LevelEditorUI::StartEditing() {
    Log::Info("start edit mode");
    LoadSavedLevel();
    GamePlayHandler::GameState = GameStateEnum::LevelEdit;
    StartStopEditButton->GetInChildren<Label>()->SetText("Play");
    Find<UIProgressHandler>()->SetMaxCuts(UnlimitedCuts, false);
    _editMode = true;
    // Acts on what is in the scene now. The timer that LoadSavedLevel has set through
    // ChangeLevelLayout repeats it once the new layout has settled.
    DisableSlicing();

    _gestures = GetNode().Add<GestureRecognizer>();
    _gestures->minimumPanCentimeters = MinimumPanCentimeters;
    _gestures->onPan.Add({this, &LevelEditorUI::MoveRecognizeEvent});
    _gestures->onRotation.Add({this, &LevelEditorUI::RotateRecognizeEvent});
    _gestures->onPinch.Add({this, &LevelEditorUI::ScaleRecognizeEvent});
    _gestures->onDoubleTap.Add({this, &LevelEditorUI::DoubleTapRecognizeEvent});
}

void LevelEditorUI::StopEditing() {
    // A layout that was chosen a moment ago must not switch the slicers off during play.
    _disableSlicing.Cancel();
    // Clears the layout's own fruits before the loop releases the bodies, as only the placed ones
    // are to be played.
    DestroyOriginalSlicablesInLevel();
    for (const Ref<SlicableData>& fruit : FindAll<SlicableData>())
        fruit->GetNode().GetInChildren<Body2D>()->SetKinematic(false);

    StartStopEditButton->Destroy();
    _editMode = false;
    GamePlayHandler::GameState = GameStateEnum::Playing;
    _gestures->Remove();
    EnableDisableSlicing(true);
    // Saves within the same call that released the bodies, before physics can move the fruits from
    // where they were placed.
    SaveLevel();
    _holdObj = {};
    Log::Info("stop edit mode");

    if (const Ref<CuttingUI> cutting = Find<CuttingUI>(); cutting && cutting->KnifeShopButton)
        cutting->KnifeShopButton->SetActive(true);
    if (const Ref<KnifeUnlock> knives = Find<KnifeUnlock>()) knives->KnifeUnlockEnabled = true;
}

// Stores position and angle in world terms but the scale in local terms, the same mix that
// LoadSavedLevel applies. Each entry must still have its first child; OnFrame drops the others
// while editing.
void LevelEditorUI::SaveLevel() {
    CustomLevelData level{_currentLevel, {}};
    for (const Ref<Node>& added : _addedFruits) {
        const Node& fruit = added->Child(0);
        level.Slicables.push_back(
            {fruit.Get<SlicableData>()->CustomId, fruit.Position(), fruit.LocalScale(), fruit.Angle()});
    }
    level.Save(*_saveMan);
}

void LevelEditorUI::LoadSavedLevel() {
    // The list is emptied before the nodes are destroyed, so it does not keep references to them.
    for (const Ref<Node>& added : std::exchange(_addedFruits, {})) added->Destroy();

    const CustomLevelData level = CustomLevelData::Load(*_saveMan);
    _currentLevel = IndexOrFirst(level.LevelLayoutId, LevelData.size());
    ChangeLevelLayout(_currentLevel);
    for (const LevelSlicableData& saved : level.Slicables) {
        Node& fruit = AddFruit(saved.Id).Child(0);
        // Only the turn about z is saved, so the tilt about x and y is taken from the freshly
        // placed template.
        const Vec3 angles = ToEuler(fruit.Rotation());
        fruit.SetRotation(FromEuler({angles.x, angles.y, saved.Rotation}));
        fruit.SetPosition(saved.Position);
        fruit.SetLocalScale(saved.Scale);
    }
}

void LevelEditorUI::ChangeLevelLayout(int /*index*/) {
    // Looked up before the new layout exists, since both carry the same tag and a later search
    // could return the new one.
    const Ref<Node> old = FindWithTag(Tags::Level);
    Instantiate(LevelData.at(static_cast<std::size_t>(_currentLevel)).LevelPrefab);
    if (old) old->Destroy();
    Find<LevelManager>()->SetZoning(_currentLevel);
    // Restarting the delay lets several quick layout changes end in a single DisableSlicing, 0.1
    // seconds after the last.
    _disableSlicing.Cancel();
    _disableSlicing = After(SettleDelay, {this, &LevelEditorUI::DisableSlicing});
}

void LevelEditorUI::NextLevel() {
    StepLayout(1);
}

void LevelEditorUI::PrevLevel() {
    StepLayout(-1);
}

void LevelEditorUI::StepLayout(int step) {
    const auto count = static_cast<int>(LevelData.size());
    // Adding the count keeps the remainder from going negative: with 6 layouts, a step of -1 from
    // 0 gives (0 - 1 + 6) % 6 = 5, and a step of 1 from 5 gives 0.
    _currentLevel = (_currentLevel + step + count) % count;
    ChangeLevelLayout(_currentLevel);
}

Node& LevelEditorUI::AddFruit(int index) {
    index = IndexOrFirst(index, Slicable.size());
    Node& added = PlaceCutObject(Slicable.at(static_cast<std::size_t>(index)),
                                 {.position = FruitPosition, .rotation = NoRotation}, false);
    Node& fruit = added.Child(0);
    // Kinematic, so that the fruit stays where it is put until StopEditing releases it.
    fruit.GetInChildren<Body2D>()->SetKinematic(true);
    // Stores the corrected index, which SaveLevel writes out and a double tap counts on from.
    fruit.Get<SlicableData>()->CustomId = index;
    // Being listed is what makes DestroyOriginalSlicablesInLevel spare this fruit.
    _addedFruits.emplace_back(added);
    return added;
}

void LevelEditorUI::ClearScene() {
    // Saved before the reload, because the new scene builds itself from this record and so opens
    // with the same layout and no fruits.
    CustomLevelData{_currentLevel, {}}.Save(*_saveMan);
    Scenes::Load(LevelEditorSceneName);
}

void LevelEditorUI::EnableDisableSlicing(bool enable) {
    FindWithTag(Tags::Level)->Find("Slicer")->SetActive(enable);
    FindNode("Blender/Shredder")->Find("CustomSlicer")->SetActive(enable);
    if (!enable) DestroyOriginalSlicablesInLevel();
}

void LevelEditorUI::DestroyOriginalSlicablesInLevel() {
    for (const Ref<SlicableData>& fruit : FindAll<SlicableData>()) {
        const Ref<Node> parent = fruit->GetNode().Parent();
        // The list holds parents, so the fruit's parent is compared, and the whole parent goes
        // when it is not listed.
        if (std::ranges::find(_addedFruits, parent) == _addedFruits.end()) parent->Destroy();
    }
}

Ref<Node> LevelEditorUI::FruitUnderPointer() const {
    if (UiInput::IsPointerOverUi()) return {};
    const Ray ray = _cam->ScreenPointToRay(Input::PointerPosition());
    // Finds where the ray meets the plane z = 0: from z = -10 with a direction of z = 1, the
    // distance is 10 / 1 = 10.
    const Ref<Collider2D> hit = Physics2D::OverlapPoint(ray.PointAt(-ray.origin.z / ray.direction.z));
    if (!hit) return {};
    Node& node = hit->GetNode();
    return node.Get<Body2D>() && node.Tag() == Tags::Splittable ? Ref(node) : nullptr;
}

void LevelEditorUI::MoveRecognizeEvent(Vec2 translation) {
    // A pan of (100, -25) moves the fruit by (2, -0.5) units and leaves its z alone.
    if (_holdObj) _holdObj->SetPosition(_holdObj->Position() + Vec3(translation, 0) / PanPixelsPerUnit);
}

void LevelEditorUI::RotateRecognizeEvent(float degrees) {
    if (_holdObj) _holdObj->SetLocalRotation(_holdObj->LocalRotation() * RotationZ(-degrees));
}

void LevelEditorUI::ScaleRecognizeEvent(float scaleChange) {
    if (!_holdObj) return;
    const Vec3 scale = _holdObj->LocalScale();
    // Adds the same amount to x and y: a change of 5 turns (1, 2) into (2, 3). A change of -10
    // would take 1 to -1, and is held at 0.2.
    const Vec2 grown = glm::max(Vec2(scale) + scaleChange / PinchPerScale, LeastScale);
    _holdObj->SetLocalScale(Vec3(grown, scale.z));
}

void LevelEditorUI::DoubleTapRecognizeEvent() {
    const Ref<Node> fruit = FruitUnderPointer();
    if (!fruit) return;
    // Past the last kind, AddFruit falls back to the first, so repeated double taps cycle through
    // the list.
    AddFruit(fruit->Get<SlicableData>()->CustomId + 1).SetPosition(fruit->Position());
    std::erase(_addedFruits, fruit->Parent());
    fruit->Parent()->Destroy();
}
