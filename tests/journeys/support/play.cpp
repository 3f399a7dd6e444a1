#include "journeys/support/play.h"

#include <fstream>

#include "engine/core/math.h"
#include "engine/platform/assets.h"

namespace {

/// In world units: too little to matter to any level's result.
constexpr double CrumbArea = 0.05;
constexpr int MostCuts = 300;
/// How far a swipe reaches beyond the piece, in pixels.
constexpr float Overshoot = 14;

// As in tools/solve_levels.py.
constexpr int StartFrame = 300;
/// Every motion of every level repeats after this.
constexpr int CycleFrames = 720;
constexpr int SettleFrames = 360;
const Vec2 RecordedScreen{720, 1280};

Json SolutionOf(const std::string& level) {
    std::ifstream file(Assets::Folder().parent_path() / "tests/journeys/solutions" / (level + ".json"));
    if (!file) throw std::runtime_error("No recorded win for \"" + level + "\": run tools/solve_levels.py");
    return Json::parse(file);
}

/// The field keeps to the middle of the screen, and is as wide on a tall one.
Vec2 FromRecordedScreen(Vec2 point, const std::string& size) {
    const Vec2 screen(std::stof(size), std::stof(size.substr(size.find('x') + 1)));
    return screen / 2.0f + (point - RecordedScreen / 2.0f) * (screen.x / RecordedScreen.x);
}

Rect BoundsOf(const Json& piece) {
    const auto toPoint = [](const Json& point) { return Vec2(point[0].get<float>(), point[1].get<float>()); };
    const Json& outline = piece["rings"][0];
    Rect bounds{toPoint(outline[0]), toPoint(outline[0])};
    for (const Json& point : outline) {
        bounds.min = glm::min(bounds.min, toPoint(point));
        bounds.max = glm::max(bounds.max, toPoint(point));
    }
    return bounds;
}

}  // namespace

void Play::SwitchCashOff() {
    settings["phone"]["answers"]["GetCash"] = "0";
}

void Play::StartLevel() {
    Tap("ButStartGame");
    WaitUntil("the fruit", [this] { return !State()["pieces"].empty(); });
}

bool Play::CutOnce() {
    const Json pieces = State()["pieces"];
    const Json* largest = nullptr;
    for (const Json& piece : pieces) {
        const bool inReach = BoundsOf(piece).min.y > Overshoot;
        if (inReach && piece["area"] > (largest ? largest->at("area") : Json(CrumbArea))) largest = &piece;
    }
    if (!largest) return false;

    // Across the longer side.
    const Rect bounds = BoundsOf(*largest);
    const Vec2 reach = (bounds.Size() / 2.0f + Overshoot) *
                       (bounds.Width() * 1.3f > bounds.Height() ? Vec2(0, 1) : Vec2(1, 0));
    Vec2 from = bounds.Center() - reach;
    Vec2 to = bounds.Center() + reach;
    // From the middle outwards: at the sides a button could take the press.
    const float middle = std::stof(size) / 2;
    if (std::abs(to.x - middle) + Overshoot < std::abs(from.x - middle)) std::swap(from, to);
    Swipe(from.x, from.y, to.x, to.y);
    return true;
}

void Play::ReplaySolution() {
    // Every third level opens with the offer of a knife for an advert.
    if (CanTap("SkinPanel/Window/BtnClose")) Tap("SkinPanel/Window/BtnClose");
    const Json state = State();
    const int frame = RoundToInt(state["sceneTime"].get<float>() * 60) % CycleFrames;
    Step((StartFrame + CycleFrames - frame) % CycleFrames);
    for (const Json& step : SolutionOf(state["levelName"])) {
        Step(step["wait"]);
        if (GameState() != "Playing") return;
        const std::array<float, 4> line = step["swipe"];
        const Vec2 from = FromRecordedScreen({line[0], line[1]}, size);
        const Vec2 to = FromRecordedScreen({line[2], line[3]}, size);
        Swipe(from.x, from.y, to.x, to.y);
    }
    for (int frames = 0; frames < SettleFrames && GameState() == "Playing"; frames += 6) Step(6);
}

void Play::WinLevel() {
    const int completedBefore = Logged("结算关卡");
    if (State()["scene"] == "Gameplay") ReplaySolution();
    for (int cuts = 0; cuts < MostCuts && GameState() == "Playing"; ++cuts) {
        CutOnce();
        Wait(0.3f);
    }
    WaitUntil("the level's result", [&] {
        if (CanTap("NoReviveBtn")) Tap("NoReviveBtn");
        return Logged("结算关卡") > completedBefore;
    });
}

void Play::GoOn() {
    WaitUntil("the next level", [this] {
        // A plain advert may follow the press, and is closed like the rest.
        for (const char* way : {"Phone/Accept", "NoThanksButton", "ContinueButton", "LooseItButton"}) {
            if (CanTap(way)) Tap(way);
        }
        if (!CanTap("ButStartGame")) return false;
        // A knife is offered a moment after the level has loaded.
        Wait(0.3f);
        return CanTap("ButStartGame");
    });
}

void Play::PlayLevel() {
    StartLevel();
    WinLevel();
    GoOn();
}

std::string Play::GameState() {
    return State()["gameState"];
}

int Play::Level() {
    return State()["level"];
}
