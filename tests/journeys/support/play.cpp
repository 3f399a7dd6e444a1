#include "journeys/support/play.h"

#include "engine/core/math.h"

namespace {

/// In world units: too little to matter to any level's result.
constexpr double CrumbArea = 0.05;
constexpr int MostCuts = 300;
/// How far a swipe reaches beyond the piece, in pixels.
constexpr float Overshoot = 14;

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
    const Vec2 from = bounds.Center() - reach;
    const Vec2 to = bounds.Center() + reach;
    Swipe(from.x, from.y, to.x, to.y);
    return true;
}

void Play::WinLevel() {
    // Every third level opens with the offer of a knife for an advert.
    if (CanTap("SkinPanel/Window/BtnClose")) Tap("SkinPanel/Window/BtnClose");
    const int completedBefore = Logged("结算关卡");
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
