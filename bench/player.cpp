#include "player.h"

#include <chrono>

#include "content/world/catalogue.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "game/level/game_play_handler.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"
#include "playtest/reports.h"

namespace {

constexpr int MostCuts = 80;
constexpr int MostWaits = 200;

constexpr const char* ReturningPlayer = R"({"WECHAT": "{\"openid\":\"bench\",\"nickname\":\"bench\"}",
    "NewPerson": "1", "CITYHOME": "1", "CITYCHAT": 1, "GETHONGBAO": 1, "getIsBackHome": 1, "ALLMONEY": "66.00"})";

bool CanTap(std::string_view name) {
    return std::ranges::any_of(Inspection::Controls(),
                               [&](const auto& control) { return control.node->Name() == name; });
}

}  // namespace

Player::Player() : _driver(Prepare(), [this](const auto& update) { RunFrame(update); }) {
    Step(10);
    if (!TryTap("TabLevel")) throw std::runtime_error("The kit's level tab is out of reach");
}

LaunchOptions Player::Prepare() const {
    Files::Replace(_folder.Path() / "Preferences.json", ReturningPlayer);
    Files::Replace(_folder.Path() / "settings.json", R"({"phone": {"adverts": "reward"}})");
    return {
        .dataFolder = _folder.Path(), .settingsFile = _folder.Path() / "settings.json", .scene = "Gameplay"};
}

void Player::RunFrame(const std::function<void()>& update) {
    if (!_drawing) return update();
    const auto start = std::chrono::steady_clock::now();
    _window.PollEvents();
    update();
    const int drawCalls = _window.Present();
    _frames.push_back(
        {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
         drawCalls});
}

int Player::LevelCount() const {
    return static_cast<int>(Catalogue::Get().groups.front().LevelList.size());
}

void Player::Load(int level) {
    Ferrobin::ISaveSystem* save = nullptr;
    TryGetService(save);
    save->SetValue("LastLoadedLevel", level);
    save->SetValue("BONUSLEVELPROGRESS", 0);
    Scenes::Load(GameplaySceneIndex);
    Step(20);
    // What a player would read, and the driver would otherwise keep.
    _driver.Answer("log");
    _driver.Answer("calls");
}

void Player::Start() {
    for (const char* way : {"LooseItButton", "ButStartGame", "SkinPanel/Window/BtnClose"}) TryTap(way);
}

bool Player::Cut() {
    Rect largest{};
    for (const Ref<SlicableData>& piece : FindAll<SlicableData>()) {
        const Rect bounds = piece->GetNode().Get<PolygonCollider2D>()->Bounds();
        if (glm::length(bounds.Size()) > glm::length(largest.Size())) largest = bounds;
    }
    const Vec2 reach = (largest.Size() / 2.0f + 0.3f) *
                       (largest.Width() * 1.3f > largest.Height() ? Vec2(0, 1) : Vec2(1, 0));
    const auto toPixels = [](Vec2 point) {
        return FlipY(Camera::Main()->WorldToScreenPoint(Vec3(point, 0)));
    };
    const Vec2 from = toPixels(largest.Center() - reach);
    const Vec2 to = toPixels(largest.Center() + reach);
    _driver.Answer(Format("swipe {0} {1} {2} {3}", from.x, from.y, to.x, to.y));
    Step(8);
    return GamePlayHandler::GameState == GameStateEnum::Playing;
}

bool Player::PlayToContinueButton() {
    for (int cuts = 0; cuts < MostCuts && Cut();) ++cuts;
    for (int waits = 0; waits < MostWaits && !CanTap("ContinueButton"); ++waits) {
        if (CanTap("GameOverContinueButton")) break;
        for (const char* way : {"NoReviveBtn", "butOpen", "butHide"}) TryTap(way);
        Step(10);
    }
    return CanTap("ContinueButton");
}

bool Player::TryTap(const std::string& path) {
    return _driver.Answer("tap " + path) == R"({"ok":true})";
}

void Player::Step(int frames) {
    _driver.Answer(Format("step {0}", frames));
}
