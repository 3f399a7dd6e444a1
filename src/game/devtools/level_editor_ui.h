#pragma once

#include <vector>

#include "engine/core/timer.h"
#include "game/framework_names.h"
#include "game/level/level_data.h"

class Camera;
class GestureRecognizer;

/// Lets a developer place fruits in a level's layout by touch, and then play the result. It opens in edit
/// mode with the saved custom level; once that is played, only a reload of the scene leads back.
class LevelEditorUI : public Component {
public:
    /// The layouts to choose from.
    LevelDataList LevelData;
    /// The kinds of fruit. The first child of each carries its `SlicableData` and its body.
    std::vector<Template> Slicable;
    Vec3 FruitPosition{0};
    /// On show while editing.
    Ref<Node> LevelEditPanel;
    /// With a label below it.
    Ref<Node> StartStopEditButton;
    /// Carries the camera that fruits are picked through.
    Ref<Node> TouchCam;

    void StartStopEdit();
    void SaveLevel();
    /// Replaces the layout and the fruits by the saved ones.
    void LoadSavedLevel();
    /// Places the current layout, whatever the index.
    void ChangeLevelLayout(int index);
    void NextLevel();
    void PrevLevel();
    void AddFruit() { AddFruit(0); }
    /// An index outside the list places the first kind.
    Node& AddFruit(int index);
    /// Saves the layout without fruits and reloads the scene.
    void ClearScene();

    void DisableSlicing() { EnableDisableSlicing(false); }
    void EnableDisableSlicing(bool enable);
    /// Leaves only the fruits that the editor placed.
    void DestroyOriginalSlicablesInLevel();

    // These three act on the fruit that is held.
    void MoveRecognizeEvent(Vec2 translation);
    void RotateRecognizeEvent(float degrees);
    void ScaleRecognizeEvent(float scaleChange);
    /// Swaps the fruit under the pointer for one of the next kind.
    void DoubleTapRecognizeEvent();

private:
    void OnStart() override;
    void OnFrame() override;

    void StartEditing();
    void StopEditing();
    void StepLayout(int step);
    Ref<Node> FruitUnderPointer() const;

    int _currentLevel = 0;
    bool _editMode = false;
    ISaveSystem* _saveMan = nullptr;
    /// The templates' instances, in the order of their placing.
    std::vector<Ref<Node>> _addedFruits;
    /// The first child of one of them.
    Ref<Node> _holdObj;
    Ref<Camera> _cam;
    Ref<GestureRecognizer> _gestures;
    Timer _disableSlicing;
};
