/*
 * Plays the game by sending text commands to its driver, and reads the outcome from the controls
 * on screen and the state of the game. Construction launches the game from prepared files and
 * leaves it at the home view. A level then takes Load, Start and Cut or Win, in that order. Time
 * passes through Step, for which the driver calls back into RunFrame, and that draws and records
 * the frames while drawing is on.
 */
#include "player.h"

#include <chrono>

#include "content/world/catalogue.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/slicing/slicable.h"
#include "engine/ui/inspection.h"
#include "framework/progress/level_loader.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/game_play_handler.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"
#include "playtest/reports.h"

namespace {

/// The wafers are spared for this long, so that the pieces pile up on them.
constexpr int FruitCuts = 25;
constexpr int MostCuts = 100;
constexpr int MostWaits = 200;

constexpr const char* ReturningPlayer = R"({"WECHAT": "{\"openid\":\"bench\",\"nickname\":\"bench\"}",
    "NewPerson": "1", "CITYHOME": "1", "CITYCHAT": 1, "GETHONGBAO": 1, "getIsBackHome": 1, "ALLMONEY": "66.00"})";

}  // namespace

// The folder is declared before the driver, so it exists when Prepare writes the files that the
// driver is launched with.
Player::Player() : _driver(Prepare(), [this](const auto& update) { RunFrame(update); }) {
    // Waits for up to 2000 frames. If the control never appears, the check at the end of the
    // constructor reports it.
    for (int waits = 0; waits < MostWaits && !CanTap("TabLevel"); ++waits) Step(10);
    // The start-up has drawn nothing so far, and the first frames are the driver's time to compile.
    SetDrawing(true);
    TryTap("TabLevel");
    SetDrawing(false);
    TakeFrames();
    if (!CanTap("ButStartGame") || !CanTap("ButSignIn"))
        throw std::runtime_error("The home view with its cash bar is out of reach");
}

LaunchOptions Player::Prepare() const {
    Files::Replace(_folder.Path() / "Preferences.json", ReturningPlayer);
    Files::Replace(_folder.Path() / "settings.json", R"({"phone": {"adverts": "reward"}})");
    return {.dataFolder = _folder.Path(),
            .settingsFile = _folder.Path() / "settings.json",
            .startDate = DateTime::Parse("2025-05-20T12:00:00")};
}

void Player::RunFrame(const std::function<void()>& update) {
    // Undrawn frames skip the window and the clock, which makes the long stretches between
    // measurements cheaper.
    if (!_drawing) return update();
    const auto start = std::chrono::steady_clock::now();
    _window.PollEvents();
    update();
    const int drawCalls = _window.Present();
    _frames.push_back(
        {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
         drawCalls});
}

// The levels of the first group come first, then the bonus levels. Both count from 0, so an index
// means nothing without its bonus flag.
std::vector<LevelId> Player::AllLevels() {
    const Catalogue& catalogue = Catalogue::Get();
    std::vector<LevelId> levels;
    for (int i = 0; i < std::ssize(catalogue.groups.front().LevelList); ++i) levels.push_back({i});
    for (int i = 0; i < std::ssize(catalogue.bonusLevels); ++i) levels.push_back({i, /*bonus=*/true});
    return levels;
}

bool Player::CanTap(std::string_view name) {
    return std::ranges::any_of(Inspection::Controls(),
                               [&](const auto& control) { return control.node->Name() == name; });
}

void Player::Load(LevelId level) {
    Ferrobin::ISaveSystem* save = nullptr;
    // The index goes under a key that depends on the kind of level, and the flag below has to
    // match it. All of this must be saved before the scene is loaded.
    TryGetService(save);
    save->SetValue(level.bonus ? BonusLevelKey : std::string(Ferrobin::Framework::lastLoadedLevelKey),
                   level.index);
    save->SetValue(PlayBonusLevelKey, level.bonus);
    save->SetValue(BonusLevelProgressKey, 0);
    Scenes::Load(GameplaySceneIndex);
    Step(20);
    // What a player would read, and the driver would otherwise keep.
    _driver.Answer("log");
    _driver.Answer("calls");
}

void Player::Start() {
    // A tap that finds nothing is ignored, as not each of these controls need be there. The check
    // that follows decides whether the level has started.
    for (const char* way : {"LooseItButton", "ButStartGame", "SkinPanel/Window/BtnClose"}) TryTap(way);
    if (CanTap("ButStartGame") || !CanTap("RestartButton")) throw std::runtime_error("A level did not start");
}

bool Player::Cut(Prey prey) {
    // Should no piece qualify, this stays as it is: the swipe is still made, around the default
    // rectangle, and the state of the game still gives the result.
    Rect largest{};
    for (const Ref<Slicable>& piece : FindAll<Slicable>()) {
        if (prey == Prey::Fruit && !piece->GetNode().Get<SlicableData>()) continue;
        const Rect bounds = piece->GetNode().Get<PolygonCollider2D>()->Bounds();
        // Size is compared by the diagonal of the bounds, so a long thin piece can win over a
        // compact one of greater area.
        if (glm::length(bounds.Size()) > glm::length(largest.Size())) largest = bounds;
    }
    // The swipe crosses the piece through its centre and sticks out by 0.3 at both ends. Bounds 2
    // wide and 1 high give a vertical swipe that reaches 0.8 each way. It turns horizontal only
    // when the height is at least 1.3 times the width.
    const Vec2 reach = (largest.Size() / 2.0f + 0.3f) *
                       (largest.Width() * 1.3f > largest.Height() ? Vec2(0, 1) : Vec2(1, 0));
    // The camera and the swipe command count y from opposite edges of the screen, hence the flip.
    const auto toPixels = [](Vec2 point) {
        return FlipY(Camera::Main()->WorldToScreenPoint(Vec3(point, 0)));
    };
    const Vec2 from = toPixels(largest.Center() - reach);
    const Vec2 to = toPixels(largest.Center() + reach);
    _driver.Answer(Format("swipe {0} {1} {2} {3}", from.x, from.y, to.x, to.y));
    Step(8);
    return GamePlayHandler::GameState == GameStateEnum::Playing;
}

bool Player::Win() {
    // The first 25 cuts go for fruit and the later ones for the largest piece of any kind. A level
    // that is still being played after the 101st cut is given up.
    for (int cuts = 0; Cut(cuts < FruitCuts ? Prey::Fruit : Prey::Anything); ++cuts) {
        if (cuts == MostCuts) return false;
    }
    for (int waits = 0; waits < MostWaits && !CanTap("ContinueButton"); ++waits) {
        // This control means that the level was lost, so waiting on for the other one would be in
        // vain.
        if (CanTap("GameOverContinueButton")) break;
        for (const char* way : {"NoReviveBtn", "butOpen", "butHide"}) TryTap(way);
        Step(10);
    }
    return CanTap("ContinueButton");
}

bool Player::TryTap(const std::string& path) {
    // The whole reply is compared as text, so a driver that worded or spaced it differently would
    // make every tap look like a miss.
    return _driver.Answer("tap " + path) == R"({"ok":true})";
}

void Player::Step(int frames) {
    _driver.Answer(Format("step {0}", frames));
}
