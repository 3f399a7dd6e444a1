/*
 * Tracks progress towards a bonus level and shows it on the end screen. The progress, the bonus
 * level's number and the flag that one is being played are read from the save on each call, so a
 * change shows at the next read. When a level is completed, OnLevelCompleted closes a played bonus
 * level or adds progress, animates the picture from the old share to the new one, and then chooses
 * between the normal and the bonus buttons.
 */
#include "game/level/bonus_level_handler.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/ui_progress_handler.h"

namespace {

constexpr float FillDelay = 0.333f;
constexpr float FillSeconds = 1.25f;
constexpr float SecondsPerPercent = 0.05f;
constexpr int DeveloperProgress = 9;

}  // namespace

void BonusLevelHandler::OnCreate() {
    // The HUD asks about the level as soon as it starts, which may be before this does.
    TryGetService(_saveMan);
    TryGetService(_evMan);
}

void BonusLevelHandler::OnStart() {
    if (BonusLevelsEnabled) {
        // Searches the scene only when no image has been assigned.
        if (const Ref<Node> outline = BonusProgressionImage ? nullptr : FindNode("BonusProgressionOutline")) {
            BonusProgressionImage = outline->Get<Image>();
        }
        if (BonusRevealEffect) BonusRevealEffect->SetActive(false);
    }
    if (_evMan) _evMan->Connect<LevelCompletedEvent>({this, &BonusLevelHandler::OnLevelCompleted});
    if (!BonusLevelContinueButton) {
        Log::Warning("BonusLevelHandler values are not set in LevelManager object");
        return;
    }
    BonusLevelContinueButton->SetActive(false);
    BonusLevelUnlocked->SetActive(false);
}

void BonusLevelHandler::OnFrame() {
    if (!Input::KeyPressed(Key::U)) return;
    Log::Info("新增结算百分比：");
    // Overwrites the saved progress; the end screen takes it up at the next completed level.
    _saveMan->SetValue(BonusLevelProgressKey, DeveloperProgress);
}

bool BonusLevelHandler::IsCurrentLevelBonusLevel() const {
    return _saveMan && _saveMan->GetValue(PlayBonusLevelKey, false);
}

bool BonusLevelHandler::IsNextLevelBonusLevel() const {
    // True from one step before the goal: with 5 needed and 1 a step, a progress of 4 is enough.
    return GetBonusLevelProgress() >= BonusAfterLevels - BonusLevelIncreaseAmount;
}

bool BonusLevelHandler::IsBonusLevelAvailable() const {
    return GetBonusLevelProgress() >= BonusAfterLevels;
}

void BonusLevelHandler::PlayBonusLevel() {
    // The flag stays set until SetNextBonusLevelAndResetProgress clears it after the level has
    // been completed.
    _saveMan->SetValue(PlayBonusLevelKey, true);
}

void BonusLevelHandler::SetNextBonusLevelAndResetProgress() {
    _saveMan->SetValue(PlayBonusLevelKey, false);
    // The number selects the next bonus level's data, so raising it moves on to the next entry.
    _saveMan->SetValue(BonusLevelKey, SaturatingAdd(GetBonusLevelNumber(), 1));
    ResetBonusLevelProgress();
}

void BonusLevelHandler::ResetBonusLevelProgress() {
    // Resets a full bar only. Of 5 needed, a progress of 4 gives 0.8 and is kept, while 5 gives 1
    // and goes back to 0.
    if (GetBonusLevelProgressPercentage() < 1) return;
    Log::Info("Reset bonus level progress");
    _saveMan->SetValue(BonusLevelProgressKey, 0);
}

void BonusLevelHandler::AddBonusLevelProgress() {
    const int progress = GetBonusLevelProgress();
    const int next = SaturatingAdd(progress, BonusLevelIncreaseAmount);
    Log::Info("Bonus level progress: {0}, new: {1}", progress, next);
    _saveMan->SetValue(BonusLevelProgressKey, next);
}

int BonusLevelHandler::GetBonusLevelProgress() const {
    return _saveMan->GetValue(BonusLevelProgressKey, 0);
}

int BonusLevelHandler::GetBonusLevelNumber() const {
    // A negative saved number counts as 0, so the lookup in the list doesn't start below its first
    // entry.
    return std::max(_saveMan->GetValue(BonusLevelKey, 0), 0);
}

float BonusLevelHandler::GetBonusLevelProgressPercentage() const {
    const int progress = GetBonusLevelProgress();
    Log::Info("当前值：{0}", progress);
    // Without the casts the integer division would give 0 for 3 of 5 instead of 0.6. The result
    // passes 1 when progress goes beyond the goal, as 6 of 5 gives 1.2.
    return static_cast<float>(progress) / static_cast<float>(BonusAfterLevels);
}

const LevelData& BonusLevelHandler::GetBonusLevelData(int levelNumber) const {
    return Cyclic(BonusLevels, levelNumber);
}

const LevelData& BonusLevelHandler::GetNextBonusLevelData() const {
    return GetBonusLevelData(GetBonusLevelNumber());
}

void BonusLevelHandler::AutoContinue() {
    if (AutoContinueEnabled) _evMan->SendEnum(GenericGameEvents::ContinueGameRequest);
}

void BonusLevelHandler::OnLevelCompleted(const LevelCompletedEvent& event) {
    if (!BonusLevelsEnabled) return;
    // Read before the call below clears the flag; the loop further down still needs to know.
    const bool wasBonusLevel = IsCurrentLevelBonusLevel();
    if (wasBonusLevel) SetNextBonusLevelAndResetProgress();

    // Fetched after the number has moved on, so the picture belongs to the coming bonus level and
    // not to the one just played.
    const LevelData& next = GetNextBonusLevelData();
    BonusProgressionImage->overrideSprite = next.BonusLevelImage;
    FillImage()->overrideSprite = next.BonusLevelImage;
    FillImage()->color = next.BonusColor;

    // Must be read before progress is added, as the animation starts from here.
    const float from = GetBonusLevelProgressPercentage();
    const int steps = BonusLevelMode == BonusLevelModeEnum::Stars ? event.Stars : 1;
    // In Stars mode a win with 3 stars adds three steps, in the other mode one. A completed bonus
    // level adds none.
    for (int i = 0; i < steps && !wasBonusLevel; ++i) AddBonusLevelProgress();
    SetImageFill(from, GetBonusLevelProgressPercentage());

    const bool offered = IsBonusLevelAvailable();
    ContinueButton->SetActive(!offered);
    // Has to follow SetImageFill, which switches this button on in every case. In the other order
    // it would show without a bonus level to play.
    BonusLevelContinueButton->SetActive(offered);
    NoThanksButton->SetActive(offered);
    // Continues by itself only after a full-star win with no bonus level on offer; otherwise the
    // player has to choose a button.
    if (!offered && event.Stars == MaxStars)
        After(AutoContinueTimeOut, {this, &BonusLevelHandler::AutoContinue});
}

Ref<Image> BonusLevelHandler::FillImage() const {
    // The filling part has to be the first child of the progress picture and carry an image.
    return BonusProgressionImage->GetNode().Child(0).Get<Image>();
}

void BonusLevelHandler::SetImageFill(float from, float to) {
    const Ref<Image> fill = FillImage();
    // A bar that was already full has nothing to animate, so text and fill are set at once.
    const bool wasFull = from >= 1;
    fill->SetFillAmount(from);
    if (wasFull) {
        ProgressionPercentageText->SetText("100%");
    } else {
        StartRoutine(AnimateProgressionText(RoundToInt(from * 100), RoundToInt(to * 100)));
        Tweens::Fill(fill, to, FillSeconds).SetDelay(FillDelay).SetEase(Ease::OutCubic);
    }
    ProgressionPercentageText->GetNode().SetActive(wasFull);

    fill->color = Colors::White;
    BonusRevealEffect->SetActive(true);
    BonusLevelContinueButton->SetActive(true);
    BonusLevelUnlocked->SetActive(true);
    Log::Info("准备结算广告:{0}", true);
    BonusLevelContinueButton->Child(0).SetActive(true);
}

Routine BonusLevelHandler::AnimateProgressionText(int from, int to) {
    Log::Error("当前进度：{0}", to);
    // Writes one percent at a time: from 20 to 40 takes 20 steps of 0.05 seconds, 1 second in all.
    for (int percent = from + 1; percent <= to; ++percent) {
        co_await Seconds(SecondsPerPercent);
        ProgressionPercentageText->SetText(Format("{0}%", percent));
    }
    // Also covers equal values, for which the loop doesn't run and the text would keep its old
    // content.
    ProgressionPercentageText->SetText(Format("{0}%", to));
}
