#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/events/event.h"

enum class GameStateEnum {
    /// The level is over or ending.
    Paused,
    Playing,
    /// The level waits for falling pieces before its verdict.
    Waiting,
    LevelEdit,
};

enum class SwipeSlicingLimitEnum { NoLimit, Time, Distance };

const char* NameOf(GameStateEnum state);
const char* NameOf(SwipeSlicingLimitEnum limit);

struct CutEvent : Ferrobin::IEvent {
    /// In the level so far.
    int CutCount = 0;
    /// Of the object just cut, this cut included; 0 when it carries no piece data.
    int ObjectSliceCount = 0;
};

struct LevelCompletedEvent : Ferrobin::IEvent {
    int TotalCuts = 0;
    int Stars = 0;
};

/// The cuts, the swipe time or the swipe distance have run out.
struct LevelFailedEvent : Ferrobin::IEvent {};

struct LevelLoadedEvent : Ferrobin::IEvent {};

/// A piece has left the play.
struct SpliceDestroyedEvent : Ferrobin::IEvent {};

/// Area that counts as cut.
struct ProgressUpdatedEvent : Ferrobin::IEvent {
    double Area = 0;
};

/// Area that is lost.
struct ObjectDestroyedEvent : Ferrobin::IEvent {
    double Area = 0;
};

struct EmitParticlesEvent : Ferrobin::IEvent {
    Vec3 Point{0};
    bool MoveOnlyX = false;
    Gradient ColorGradient;
    int Amount = 0;
    bool SmallParticles = false;
};
