/*
 * Records that carry level progress and the level number over the event bus; progress comes as a
 * ready fraction or is worked out from a range.
 */
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/events/event.h"

namespace Ferrobin::Framework::Events {

struct OnLevelProgress : IEvent {
    OnLevelProgress() = default;
    explicit OnLevelProgress(float progressDecimal) : ProgressDecimal(progressDecimal) {}
    OnLevelProgress(float progressDecimal, const std::optional<Gradient>& color, Vec3 position)
        : ProgressDecimal(progressDecimal), Color(color), Position(position) {}
    // 30 of 120 gives 0.25. The maximum must not be zero, or the fraction is not finite.
    OnLevelProgress(float currentProgress, float maxProgress)
        : ProgressDecimal(currentProgress / maxProgress) {}
    // Shifts the range to start at zero: 15 within 10 to 30 becomes 5 / 20 = 0.25.
    OnLevelProgress(float currentProgress, float minProgress, float maxProgress)
        : OnLevelProgress(currentProgress - minProgress, maxProgress - minProgress) {}

    /// Not clamped to 0..1.
    float ProgressDecimal = 0;
    // Can be empty even when Position is set, so test each by itself.
    std::optional<Gradient> Color;
    std::optional<Vec3> Position;
};

struct OnLevelChanged : IEvent {
    explicit OnLevelChanged(int newLevel = 0) : NewLevel(newLevel) {}

    /// From 0.
    int NewLevel;
};

struct OnLevelProgressRecord : IEvent {
    explicit OnLevelProgressRecord(float levelProgress = 0) : LevelProgress(levelProgress) {}

    float LevelProgress;
};

}  // namespace Ferrobin::Framework::Events
