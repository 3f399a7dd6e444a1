/*
 * Shows the level's title, progress, stars and what is left of the cuts, time or distance, and
 * reports when a limit is used up. Events connected in `OnStart` lead to `SetProgress`,
 * `SetLevels` and `SetCuts`. `_currentProgress` is the state behind the fill and the stars, and
 * only `ResetValues` takes it back. Swipe slicing keeps a sum of its own in `_timeOrDistanceUsed`,
 * and turns the counting of cuts off.
 */
#include "game/hud/ui_progress_handler.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/cheer_text_handler.h"
#include "game/hud/level_title.h"
#include "game/level/bonus_level_handler.h"
#include "game/level/game_play_handler.h"
#include "services/analytics/tj.h"

namespace {

constexpr float LeastShownProgress = 0.01f;
constexpr float LeastCheeredProgress = 0.3f;
constexpr float FillSeconds = 0.15f;
constexpr int CutsWhenUnlimited = 999;
constexpr int FewCutsLeft = 5;

bool IsBonusLevel() {
    const Ref<BonusLevelHandler> bonus = Find<BonusLevelHandler>();
    return bonus && bonus->IsPlayingBonusLevel();
}

}  // namespace

int HudLevelNumber() {
    const Ref<UIProgressHandler> hud = Find<UIProgressHandler>();
    return hud ? hud->CurrentLevel() + 1 : 0;
}

void UIProgressHandler::OnCreate() {
    _cheerTextHandler = Find<CheerTextHandler>();
    // Finds the fill image, label and stars of the meter, which `SetProgress` writes to, so it has
    // to come before any progress is shown.
    SetProgressionBarPosition(UseProgressionMeterOnTop);
}

void UIProgressHandler::OnEnable() {
    // Until `OnStart` has fetched the service there is no level or progress to read; later
    // enablings show the current state.
    if (!_progressManager) return;
    SetLevels(OnLevelChanged(CurrentLevel()));
    SetProgress(_progressManager->CurrentProgress());
}

void UIProgressHandler::OnStart() {
    _infinteSymbol->GetNode().SetActive(false);
    _timeLeftImage->GetNode().Parent()->SetActive(false);
    if (TryGetService(_eventManager)) {
        _eventManager->Connect<OnLevelProgress>({this, &UIProgressHandler::SetMarker});
        _eventManager->Connect<OnLevelChanged>({this, &UIProgressHandler::SetLevels});
        _eventManager->Connect<CutEvent>({this, &UIProgressHandler::SetCuts});
    }
    if (TryGetService(_progressManager)) SetLevels(OnLevelChanged(CurrentLevel()));
    // The count and the title stay hidden until `SetMaxCuts` shows them, the count only where
    // there is a limit.
    _cutsText->GetNode().SetActive(false);
    if (_currentLevel) _currentLevel->GetNode().SetActive(false);
    // Fetched before `ResetValues`, which clears the warning through it.
    _cutsTextAnim = _cutsText->GetNode().Parent()->Get<Animator>();
    ResetValues();
}

void UIProgressHandler::ResetValues() {
    // Cleared by hand, because `SetProgress(0)` below returns early without touching it.
    _currentProgress = 0;
    if (_progressManager) ShowTitle(CurrentLevel());
    _cutsText->SetText(ToText(_maxCutsOnLevel));
    SetCutsWarning(false);
    _timeLeftImage->SetFillAmount(1);
    // `SetProgressStars` can only light stars, so they are put out here.
    for (const Ref<Node>& star : Stars) star->Child(0).SetActive(false);
    SetProgress(0);
}

void UIProgressHandler::SetProgressionBarPosition(bool top) {
    UseProgressionMeterOnTop = top;
    TopProgressionMeter->SetActive(top);
    BottomProgressionMeter->SetActive(!top);

    const Node& meter = top ? *TopProgressionMeter : *BottomProgressionMeter;
    // Later updates reach only the chosen meter, so its parts are looked up anew and take over the
    // fill and stars reached so far.
    _progressAmount = meter.Find("HorizontalLine/ProgressAmount")->Get<Image>();
    _progressAmount->SetFillAmount(_currentProgress);
    const Ref<Node> text = meter.Find("HorizontalLine/ProgressText");
    _progressAmountText = text ? text->Get<Label>() : nullptr;
    Stars = {meter.Find("Stars/Star1"), meter.Find("Stars/Star2"), meter.Find("Stars/Star3")};
    for (const Ref<Node>& star : Stars) star->Child(0).SetActive(false);
    SetProgressStars(GetStars());
}

void UIProgressHandler::EnableCheerTexts(bool enable) {
    CheerTextOnProgressEnabled = enable;
    _cheerTextHandler = Find<CheerTextHandler>();
}

void UIProgressHandler::SetLevels(const OnLevelChanged& data) {
    if (!_currentLevel) return;
    ShowTitle(data.NewLevel);
    BonusState = IsBonusLevel();
    SkinData = data;
    TJ::inst().SelfCashUserAnalysis();
}

// A boss title wins over a bonus title, and a bonus title over the level's number.
void UIProgressHandler::ShowTitle(int level) {
    if (!_currentLevel) return;
    // The level is announced after it has been placed, which must not take a boss's title away.
    _currentLevel->SetText(_bossLevel       ? "BOSS LEVEL"
                           : IsBonusLevel() ? LocalizationManager::T("Bonus Level")
                                            : LevelTitle(level));
}

void UIProgressHandler::SetProgress(float progress) {
    // Comparisons with NaN are false, so without this exit it would slip past both early returns
    // below and into the stored progress.
    if (std::isnan(progress)) {
        Log::Info("nan");
        _progressAmount->SetFillAmount(0);
        return;
    }
    if (progress <= LeastShownProgress) {
        if (_progressAmountText) _progressAmountText->SetText("0%");
        _progressAmount->SetFillAmount(0);
        return;
    }
    if (progress < _currentProgress) return;

    Cheer(progress);
    _currentProgress = Clamp01(progress);
    if (!_progressAmountText) return;
    _progressAmountText->SetText(Format("{0}%", RoundToInt(progress * 100)));

    // Ends a running fill at its target, so two tweens never write the same image and the new one
    // starts from there.
    _progressTween.Complete();
    const float fill = UseProgressCurve ? ProgressCurve.Evaluate(_currentProgress) : _currentProgress;
    _progressTween = Tweens::Fill(_progressAmount, fill, FillSeconds).SetEase(Ease::InCubic);
    SetProgressStars(GetStars());
}

void UIProgressHandler::Cheer(float progress) const {
    if (!CheerTextOnProgressEnabled || !_cheerTextHandler || progress <= LeastCheeredProgress) return;
    // Each fifth of the progress raises the count by one. 0.45 gives (5 - 2) / 2, which is 1 and
    // earns no cheer; 0.55 gives 2, and 0.95 gives 4.
    const int count = (static_cast<int>(std::ceil(progress * 10)) - 2) / 2;
    _cheerTextHandler->ShowText(count, FindNode("Blender/Shredder")->Position() + Vec3(0, 1, 0), false);
}

int UIProgressHandler::GetStars(float progress) const {
    const float value = UseProgressCurve ? ProgressCurve.Evaluate(_currentProgress) : progress;
    // Tested from the highest threshold down: with the defaults, 0.8 misses 0.96 but reaches 0.75
    // and is worth 2 stars.
    return value >= Star3Threshold ? 3 : value >= Star2Threshold ? 2 : value >= Star1Threshold ? 1 : 0;
}

void UIProgressHandler::SetProgressStars(int stars) {
    for (const Ref<Node>& star : Stars) {
        // The count falls by one per star, so 2 lights the first two and leaves the third as it
        // was.
        if (stars-- > 0) star->Child(0).SetActive(true);
    }
}

void UIProgressHandler::SetMaxCuts(int maxCuts, bool IsBossLevel) {
    Log::Info("当前步数：{0}", maxCuts);
    const bool unlimited = maxCuts == UnlimitedCuts;
    _maxCutsOnLevel = unlimited ? CutsWhenUnlimited : maxCuts;
    _cutsText->GetNode().SetActive(!unlimited);
    _infinteSymbol->GetNode().SetActive(unlimited);
    _cutsText->SetText(ToText(maxCuts));

    _bossLevel = IsBossLevel;
    // The title may have been written before the boss flag was set, so it is written again.
    if (_bossLevel) ShowTitle(CurrentLevel());
    if (_currentLevel) _currentLevel->GetNode().SetActive(true);
}

void UIProgressHandler::IncreaseMaxCuts(int amount) {
    _maxCutsOnLevel += amount;
    _cutsText->SetText(ToText(amount));
}

void UIProgressHandler::SetCuts(const CutEvent& data) {
    const GameStateEnum state = GamePlayHandler::GameState;
    // With swipe slicing, time or distance is the limit, and cuts must not fail the level.
    if (_swipeSlicingEnabled || state == GameStateEnum::Paused || state == GameStateEnum::Waiting) return;
    // `_maxCutsOnLevel` is not reduced here, so the event must carry the running total: of 20
    // cuts, 15 used leave 5 and turn the counter red, and 20 used fail the level.
    const int left = _maxCutsOnLevel - data.CutCount;
    if (left <= 0) _eventManager->Send(LevelFailedEvent());
    _cutsText->SetText(ToText(left));
    if (left <= FewCutsLeft) SetCutsWarning(true);
}

void UIProgressHandler::SetCutsWarning(bool warning) {
    // The animator is written only on a change; without one, the colour alone gives the warning.
    if (_cutsTextAnim && _cutsTextAnim->GetBool("Fail") != warning) _cutsTextAnim->SetBool("Fail", warning);
    _cutsText->color = warning ? Colors::Red : Colors::White;
}

void UIProgressHandler::SetSwipeSlicing(SwipeSlicingLimitEnum limit) {
    // Nothing in this class clears the flag again, so `SetCuts` stays off for the rest of this
    // HUD's life.
    _swipeSlicingEnabled = true;
    _cutsText->GetNode().Parent()->SetActive(false);
    _timeLeftImage->GetNode().Parent()->SetActive(true);
    _swipeModeLimit = limit;
    Log::Info("Set swipe limit to: {0}", NameOf(limit));
}

void UIProgressHandler::IncreaseTimeOrDistanceUsed(float amount) {
    // The amount must be in the unit of the chosen limit. With 10 seconds allowed, 4 used leave
    // the fill at 0.6, and reaching 10 fails the level. Under `NoLimit` the meter still moves, but
    // no failure is sent.
    _timeOrDistanceUsed += amount;
    SetTimeLeftFill();
    if (_swipeModeLimit != SwipeSlicingLimitEnum::NoLimit && _timeOrDistanceUsed >= SwipeAllowance()) {
        _eventManager->Send(LevelFailedEvent());
    }
}

void UIProgressHandler::RefillSwipeLimit() {
    // Restores the full allowance without changing the kind of limit.
    _timeOrDistanceUsed = 0;
    SetTimeLeftFill();
}

void UIProgressHandler::SetTimeLeftFill() {
    _timeLeftImage->SetFillAmount(1 - _timeOrDistanceUsed / SwipeAllowance());
}

float UIProgressHandler::SwipeAllowance() const {
    // Every limit but `Distance` is measured against the time, `NoLimit` included, so the fill has
    // something to divide by in each case.
    return _swipeModeLimit == SwipeSlicingLimitEnum::Distance ? MaxDistanceOnLevel : MaxTimeOnLevel;
}
