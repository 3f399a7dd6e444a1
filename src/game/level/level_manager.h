#pragma once

#include <string>
#include <vector>

#include "game/framework_names.h"
#include "game/level/level_data.h"
#include "game/level/zoning_data.h"

class BonusLevelHandler;
class GamePlayHandler;

/// The level catalogue: chooses a level, places it and dresses it for its zone.
class LevelManager : public Component {
public:
    std::string SelectedLevelGroup;
    std::vector<LevelGroup> LevelGroups;
    ::ZoningData ZoningData;
    /// Nodes with a mesh renderer.
    Ref<Node> BackgroundRenderer;
    Ref<Node> BackgroundGradientRenderer;
    bool DoNotLoadLevel = false;

    /// `levelNumber` counts from 0. A pending bonus level is placed instead.
    void LoadLevel(int levelNumber, bool useConstantSlicing);
    /// Gives the background and every obstacle in the scene the look of this level's zone.
    void SetZoning(int levelNumber);

    /// The first group when none has this name.
    const LevelGroup& SelectLevelGroup(const std::string& groupName) const;
    void SetNewLevelGroup(const std::string& levelGroup);

    void EnableWobble(bool isEnabled) { _wobbleEnabled = isEnabled; }
    void EnableSlicingForce(bool isEnabled) { _slicingForceEnabled = isEnabled; }
    /// No level limits its cuts.
    int GetMaxCuts(int level) const;

private:
    void OnStart() override;
    void OnFrame() override;

    LevelData ChooseLevel(int levelNumber) const;
    void PlaceCutObjects(Node& level);
    void PreparePieces();
    void SetConstantSlicing(bool useConstantSlicing);

    IEventManager* _evman = nullptr;
    Ref<GamePlayHandler> _gph;
    Ref<BonusLevelHandler> _bonusLevelHandler;
    LevelGroup _selectedLevelGroup;
    LevelData _levelData;
    bool _wobbleEnabled = false;
    bool _slicingForceEnabled = false;
};
