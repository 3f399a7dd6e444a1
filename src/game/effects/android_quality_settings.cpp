/*
 * Restores the saved quality level at start, then, on level number 0 only, watches the frame rate
 * and drops to quality 0 once it stays low. The drop is saved, so later starts read 0 and skip the
 * watch.
 */
#include "game/effects/android_quality_settings.h"

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/platform/prefs.h"
#include "engine/render/quality.h"
#include "engine/scene/find.h"
#include "game/level/game_play_handler.h"

namespace {

constexpr const char* QualityKey = "QUALITYLEVEL";
constexpr float CheckDelay = 0.2f;

}  // namespace

void AndroidQualitySettings::OnStart() {
    const int level = Prefs::GetInt(QualityKey, 1);
    Quality::SetLevel(level);
    _lowQualityActivated = level == 0;
    After(CheckDelay, {this, &AndroidQualitySettings::ActivateCheck});
}

void AndroidQualitySettings::ActivateCheck() {
    if (Find<GamePlayHandler>()->GetLevelNumber() != 0) return;
    Log::Info("Check android quality");
    _checkActivated = true;
}

void AndroidQualitySettings::OnFrame() {
    if (!_checkActivated || _lowQualityActivated) return;
    // One frame at the threshold or above starts the count again; with the default 30 it takes 31
    // slow ones in a row.
    _lowFPSFrames = 1 / Time::SmoothDelta() < LowQualityFPSThreshold ? _lowFPSFrames + 1 : 0;
    if (_lowFPSFrames <= QualityCheckFrameCount) return;
    Quality::SetLevel(0);
    Prefs::SetInt(QualityKey, 0);
    Prefs::Save();
    _lowQualityActivated = true;
}
