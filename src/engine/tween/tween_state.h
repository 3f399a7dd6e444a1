#pragma once

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tween.h"

/// What a `Tween` refers to: a `pose` function over 0..1, or a sequence of steps. For the tween module only.
class TweenState : public Tracked {
public:
    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    Owner target;
    /// Reads the start value and sets `pose`, once the delay is over.
    std::function<void(bool relative)> begin;
    std::function<void(float)> pose;
    std::vector<Step> steps;
    double lastAppendedAt = 0;

    double seconds = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    TimeBase base = TimeBase::Game;
    std::string id;
    Listener<> onUpdate;
    Listener<> onComplete;
    Listener<> onKill;

    double elapsed = 0;
    bool paused = false;
    bool isStep = false;
    bool ended = false;

    bool IsActive() const { return !ended && target.IsAlive(); }
    /// The delay and every loop.
    double Length() const;

    /// Shows the tween as it is `time` seconds after it was made. False once that is its end. A callback
    /// that moves the tween elsewhere meanwhile has the last word.
    bool Seek(double time);
    /// Seeks, and completes at the end.
    void PlayTo(double time);
    void Kill();

private:
    void Show(float t);
    /// Undoes, last first, the steps that have played beyond `time`.
    void RewindSteps(double time);

    bool _begun = false;
    bool _stepDone = false;
    bool _inUpdateListener = false;
    double _lastCycle = 0;
};
