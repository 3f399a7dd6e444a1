/*
 * Builds the gameplay scene's nodes and collects the components that the screens fill in. The
 * cameras come first, since the level manager and the pouring take parts of them. The options are
 * turned into component fields here, and the level data comes from the catalogue, whose first use
 * reads and checks the files.
 */
#include "content/world/gameplay_world.h"

#include "content/world/catalogue.h"
#include "content/world/pouring.h"
#include "content/world/swipe.h"
#include "engine/audio/audio_source.h"
#include "game/effects/android_quality_settings.h"
#include "game/effects/audio_player_manager.h"
#include "game/effects/camera_fov_adjuster.h"
#include "game/effects/camera_movement_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/game_play_handler.h"
#include "game/level/level_manager.h"
#include "game/screens/tessaline_manager.h"
#include "game/swipe/cutting_ui.h"

namespace {

constexpr int LevelsPerBonusLevel = 5;

// Splits the pouring mode into three flags. Tapping sets the first two, Holding the first and the
// third, Automatic only the first, and None leaves all of them off.
GamePlayHandler& BuildFlow(const GameplayOptions& options) {
    Node& node = Node::Create("GamePlayHandler");
    GamePlayHandler& flow = node.Add<GamePlayHandler>();
    flow.UseSwipeSlicing = options.trailMode;
    flow.SwipeSlicingLimit = options.swipeLimit;
    flow.FastForwardEnabled = options.fastForward;
    flow.PouringEnabled = options.pouring != PouringMode::None;
    flow.JuicePouringByTapping = options.pouring == PouringMode::Tapping;
    flow.JuicePouringByHolding = options.pouring == PouringMode::Holding;
    node.Add<AndroidQualitySettings>();
    return flow;
}

LevelManager& BuildLevelManager(const GameplayOptions& options, const CameraRig& cameras) {
    LevelManager& levels = Node::Create("LevelManager").Add<LevelManager>();
    levels.SelectedLevelGroup = PlayedLevelGroup;
    levels.LevelGroups = Catalogue::Get().groups;
    levels.ZoningData = Catalogue::Get().zoning;
    levels.BackgroundRenderer = cameras.sky;
    levels.BackgroundGradientRenderer = cameras.scenery;
    // The sense is reversed: an option of true gives false here.
    levels.DoNotLoadLevel = !options.loadsLevel;
    return levels;
}

BonusLevelHandler& AddBonusLevels(Node& parent, const GameplayOptions& options) {
    Node& node = parent.AddChild("BonusLevels");
    // The node's state is the switch, while BonusLevelsEnabled is set in either case. It is set
    // before the handler joins, and the handler exists even when inactive, so the world's
    // reference to it is filled in every scene.
    node.SetActive(options.bonusLevels);
    BonusLevelHandler& bonus = node.Add<BonusLevelHandler>();
    bonus.BonusLevelsEnabled = true;
    bonus.BonusAfterLevels = LevelsPerBonusLevel;
    bonus.BonusLevels = Catalogue::Get().bonusLevels;
    return bonus;
}

// Sounds whenever its node is switched on, so each loop gets a node of its own. The source is
// returned for further settings.
AudioSource& AddLoop(Node& node, std::string_view sound) {
    AudioSource& source = node.Add<AudioSource>();
    source.clip = AudioClip::Load(sound);
    source.loop = true;
    source.playOnEnable = true;
    return source;
}

void BuildAudio() {
    Node& node = Node::Create("AudioPlayer");
    node.Add<AudioSource>();
    AudioPlayerManager& audio = node.Add<AudioPlayerManager>();
    // A std::string, since a literal cannot be added to a string view. The first take loads
    // "swing_1" and "splash_1".
    for (const std::string take : {"1", "2", "3"}) {
        audio.KnifeSwings.push_back(AudioClip::Load("swing_" + take));
        audio.Splashes.push_back(AudioClip::Load("splash_" + take));
    }
    audio.ButtonPress = AudioClip::Load("button");
    audio.StarSound = AudioClip::Load("star");
    AddLoop(node.AddChild("BlenderIdle"), "blender_idle");
    AddLoop(node.AddChild("BlenderSlicing"), "blender_slicing").mixerGain = AudioPlayerManager::BlenderGain;
}

}  // namespace

GameplayWorld BuildGameplayWorld(const GameplayOptions& options) {
    const CameraRig cameras = BuildCameras();
    // These run in the order of the struct's members, flow before levels. The other references
    // stay unset until the lines below.
    GameplayWorld world{.flow = BuildFlow(options),
                        .levels = BuildLevelManager(options, cameras),
                        .fovAdjuster = cameras.fovAdjuster};
    // Hangs below the level manager's node, so that one must exist by now.
    world.bonusLevels = AddBonusLevels(world.levels->GetNode(), options);
    world.cameraMoves = BuildPouring(*world.flow, BuildBlender(), cameras);
    world.cutting = BuildSwipeVisuals();
    BuildAudio();
    return world;
}
