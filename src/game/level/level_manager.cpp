/*
 * Turns a level number into a playable scene. LoadLevel goes through fixed steps: it chooses the
 * level data, instantiates the prefab, places the objects to cut, and only then searches the scene
 * for pieces to tune and count. Slicer mode, zone materials and the HUD's cut limit follow. The
 * chosen data stays in _levelData, which the later steps read. The arrow keys only change the
 * level number and request a start over; they load nothing themselves.
 */
#include "game/level/level_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/find.h"
#include "engine/slicing/slicer.h"
#include "game/blender/shedder_destroyer.h"
#include "game/effects/android_quality_settings.h"
#include "game/hud/ui_progress_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/falling_objects_spawner.h"
#include "game/level/game_play_handler.h"
#include "game/level/physics_steps.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"

namespace {

void Dress(Ref<Node> node, const std::vector<Material>& materials, int zone) {
    // A null node, a node without a mesh renderer and an empty list are all skipped, and the node
    // keeps the material it has.
    const Ref<MeshRenderer> renderer = node ? node->Get<MeshRenderer>() : nullptr;
    if (renderer && !materials.empty()) renderer->material = Cyclic(materials, zone);
}

}  // namespace

void LevelManager::OnStart() {
    _bonusLevelHandler = Find<BonusLevelHandler>();
    // This is a copy, so later changes to LevelGroups have no effect on it until SetNewLevelGroup
    // selects again.
    _selectedLevelGroup = SelectLevelGroup(SelectedLevelGroup);
    _gph = Find<GamePlayHandler>();
    TryGetService(_evman);
    // The level comes a few frames later, and the sky must not flash meanwhile.
    SetZoning(_gph->GetLevelNumber());
}

void LevelManager::OnFrame() {
    // Right is tested first and wins when both keys go down in the same frame.
    if (Input::KeyPressed(Key::Right)) {
        _gph->IncreaseLevelNumber();
    } else if (Input::KeyPressed(Key::Left)) {
        _gph->DecreaseLevelNumber();
    } else {
        return;
    }
    if (_evman) _evman->SendEnum(GenericGameEvents::StartOverRequest);
}

const LevelGroup& LevelManager::SelectLevelGroup(const std::string& groupName) const {
    const auto group = std::ranges::find(LevelGroups, groupName, &LevelGroup::GroupName);
    if (group != LevelGroups.end()) return *group;
    Log::Info("Level group not found: {0}, using first instead", groupName);
    // There must be at least one group, because at throws on an empty list.
    return LevelGroups.at(0);
}

void LevelManager::SetNewLevelGroup(const std::string& levelGroup) {
    SelectedLevelGroup = levelGroup;
    _selectedLevelGroup = SelectLevelGroup(levelGroup);
}

int LevelManager::GetMaxCuts(int) const {
    return UnlimitedCuts;
}

void LevelManager::LoadLevel(int levelNumber, bool useConstantSlicing) {
    if (DoNotLoadLevel) return;
    _levelData = ChooseLevel(levelNumber);
    Node& level = Instantiate(_levelData.LevelPrefab);
    PlaceCutObjects(level);
    PreparePieces();

    // EnableSlicingForce just stores a flag that is read here, so it has to be called before the
    // load. With the flag on, the slicer keeps the force set in its prefab.
    if (const Ref<Slicer> slicer = level.GetInChildren<Slicer>(); slicer && !_slicingForceEnabled) {
        slicer->straightLine.addForce = false;
        slicer->straightLine.addForceAmount = 0;
    }
    SetConstantSlicing(useConstantSlicing);
    SetZoning(levelNumber);
    // The knife shop may be hiding the HUD already.
    Find<UIProgressHandler>(Include::Inactive)->SetMaxCuts(GetMaxCuts(levelNumber), _levelData.BossLevel);
}

LevelData LevelManager::ChooseLevel(int levelNumber) const {
    if (_bonusLevelHandler && _bonusLevelHandler->IsPlayingBonusLevel()) {
        Log::Info("Load bonus level instead of normal level");
        const LevelData& bonus = _bonusLevelHandler->GetNextBonusLevelData();
        // A bonus without a prefab falls through to the normal level of the same number.
        if (bonus.LevelPrefab) return bonus;
    }
    return _selectedLevelGroup.LevelAt(levelNumber);
}

void LevelManager::PlaceCutObjects(Node& level) {
    // Falling objects take precedence: a cut object prefab in the same level data is then ignored.
    if (_levelData.FallingObjectsEnabled) {
        level.GetInChildren<FallingObjectsSpawner>()->Init(
            _levelData.FallingObjectPrefabs, _levelData.FallingObjectCount, _levelData.FallingObjectDelay,
            _gph->SlicableOutlinesEnable);
    } else if (_levelData.CutObjectPrefab) {
        // The marker lends its position and its parent, so the placed object becomes its sibling
        // and not its child.
        const Ref<Node> marker = level.Find("Slicables/SliceObjectPosition");
        PlaceCutObject(_levelData.CutObjectPrefab, {marker->Parent(), marker->Position()},
                       _gph->SlicableOutlinesEnable);
    } else {
        Log::Error("The level \"{0}\" has no cut object template", _levelData.LevelPrefab.name);
    }
}

void LevelManager::PreparePieces() {
    const Ref<AndroidQualitySettings> quality = Find<AndroidQualitySettings>();
    const bool lowQuality = quality && quality->IsAndroidLowQuality();
    const std::vector<Ref<SlicableData>> pieces = FindAll<SlicableData>();
    for (const Ref<SlicableData>& piece : pieces) {
        if (lowQuality) piece->GetNode().Get<Body2D>()->SetCollisionDetection(CollisionDetection::Discrete);
        // This only switches wobbling on. A piece that has it enabled already keeps it when
        // _wobbleEnabled is false.
        if (_wobbleEnabled) piece->WobbleEnabled = true;
    }
    // A step of 0.0333334 instead of 0.01667 seconds halves the physics work, from about 60 steps
    // a second to about 30.
    Time::SetFixedStep(lowQuality ? PhysicsSteps::LevelAtLowQuality : PhysicsSteps::Level);
    Find<ShedderDestroyer>()->SetFruitsInScene(static_cast<int>(pieces.size()));
}

void LevelManager::SetConstantSlicing(bool useConstantSlicing) {
    const Ref<Node> level = FindWithTag(Tags::Level);
    if (!level) return;
    Slicer& slicer = *level->Find("Slicer")->Get<Slicer>();
    slicer.mode = useConstantSlicing ? SliceMode::Trail : SliceMode::StraightLine;
    if (!useConstantSlicing) return;

    // The search includes inactive nodes because the line below switches the trail off, and a
    // later load must still find it.
    Node& trail = *FindNode("SwipeCuttingTrail", Include::Inactive);
    trail.SetActive(false);
    slicer.trail.renderers = {trail.Get<TrailRenderer>()};
}

void LevelManager::SetZoning(int levelNumber) {
    // Integer division groups the levels: with ChangeAfterLevels at 5, levels 0 to 4 are in zone 0
    // and level 12 is in zone 2. ChangeAfterLevels must not be 0.
    const int zone = levelNumber / ZoningData.ChangeAfterLevels;
    Dress(BackgroundRenderer, ZoningData.Backgrounds, zone);
    Dress(BackgroundGradientRenderer, ZoningData.BackgroundGradients, zone);
    // Only obstacles that exist now are dressed, which is why LoadLevel calls this again after it
    // has placed the level.
    for (const Ref<ObstacleZoningData>& obstacle : FindAll<ObstacleZoningData>()) {
        Dress(obstacle->GetNode(), ZoningData.MaterialsOf(obstacle->ObstacleType), zone);
    }
}
