/*
 * Builds the gameplay scene around a level that the test supplies, and plays it by touch. The
 * constructor loads the scene once so that the services exist; a test then changes the level, the
 * options or the hook, and Start loads it again with them. Swipes take world points and are turned
 * into screen points, while taps find their control by the end of its path.
 */
#include "game/support/level_test.h"

#include "cash_ui/kit/skin_panel.h"
#include "content/kit/kit.h"
#include "content/scenes/gameplay_scene.h"
#include "content/world/fruit.h"
#include "content/world/level.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/level_manager.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"

namespace {

// The added slash makes the match begin at a whole path step: "CloseButton" matches
// "Card/CloseButton" but "Button" does not. With several matches the first listed wins.
std::optional<Vec2> ControlCenter(std::string_view path) {
    for (const auto& [node, rect] : Inspection::Controls()) {
        if (node->Path().ends_with("/" + std::string(path))) return rect.Center();
    }
    return std::nullopt;
}

}  // namespace

LevelTest::LevelTest()
    : phone({.answers = {{"GetCash", std::string("0")}}, .adverts = AdvertPolicy::Reward}) {
    RegisterKitTemplates();
    // The knife offer, which would cover every third level, has been refused for good.
    Prefs::SetInt(QMTOOL::SkinPanel::RefusalsKey, 3);
    Scenes::Register({"Empty", [] {}});
    // The fields are read when the scene is built, so changes to them show from the next load on.
    Scenes::Register({"Gameplay", [this] { BuildScene(); }});
    // The services come with the first scene, and tests want them before theirs starts.
    Scenes::Load(GameplaySceneIndex);
    Step();
    TryGetService(events);
    TryGetService(save);
    TryGetService(progress);
}

void LevelTest::BuildScene() {
    world = BuildGameplayScene(options);
    const LevelData data = ReadLevel("TestLevel", JsonField::Parse(level, "test.json"));
    world.levels->LevelGroups.front().LevelList = {data};
    world.levels->LevelGroups.front().RandomLevelList.clear();
    world.bonusLevels->BonusLevels = {data};
    addToScene();
}

void LevelTest::Start() {
    Scenes::Load(GameplaySceneIndex);
    Step(10);
    Tap("ButStartGame");
}

Vec2 LevelTest::OnScreen(Vec2 point) {
    return Camera::Main()->WorldToScreenPoint(Vec3(point, 0));
}

void LevelTest::Swipe(Vec2 from, Vec2 to) {
    constexpr float Moves = 8;
    Press(OnScreen(from));
    // The last move, i = 8, lands exactly on the end point. From x = -1 to 1 the moves are 0.25
    // apart.
    for (float i = 1; i <= Moves; ++i) MoveTo(OnScreen(Lerp(from, to, i / Moves)));
    Release();
}

SlicableData& LevelTest::AddPiece(float area, Vec2 position) {
    Fruit square = Fruit::All().front();
    // The catalogue's first fruit is copied, then given sides of sqrt(area): an area of 4 makes a
    // side of 2.
    square.shape = Polygon::Box(Vec2(std::sqrt(area)));
    return *Instantiate(square.AsTemplate(), {.position = Vec3(position, 0)}).GetInChildren<SlicableData>();
}

void LevelTest::StepUntil(const std::function<bool()>& condition) {
    // The condition is tried before the first step, so one that already holds costs no frame. The
    // limit counts game time, not real time.
    for (float waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > 30) throw std::runtime_error("What the test waits for does not happen");
        Step();
    }
}

bool LevelTest::CanTap(std::string_view path) const {
    return ControlCenter(path).has_value();
}

void LevelTest::Tap(std::string_view path) {
    StepUntil([&] { return CanTap(path); });
    // Screens pop in; their buttons stand still after that.
    StepSeconds(0.5f);
    // Looked up again because the control may have moved during the pause; if it has gone by now,
    // value() throws.
    Click(ControlCenter(path).value());
}
