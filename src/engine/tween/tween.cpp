#include "engine/tween/tween.h"

#include <limits>
#include <utility>

#include "engine/core/failures.h"
#include "engine/core/time.h"

/// One animation: a `pose` function over 0..1, or a sequence of steps.
class TweenState : public Tracked {
public:
    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !ended && target.IsAlive(); }

    double Length() const {
        return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
    }

    /// Shows the tween as it is `time` seconds after it was made. False once that is its end.
    bool Seek(double time) {
        elapsed = time;
        const bool atEnd = time + Tolerance >= Length();
        if (time < delay && !atEnd && !begun) return true;
        if (!std::exchange(begun, true) && begin) begin(relative);

        const double cycles =
            atEnd || seconds <= 0 ? std::max(loops, 1) : std::max(time - delay, 0.0) / seconds;
        const double cycle = atEnd ? cycles - 1 : std::floor(cycles);
        const auto isBackward = [this](double number) {
            return loop == Loop::Yoyo && std::fmod(number, 2) == 1;
        };
        // A sequence finishes the cycle it leaves, so that none of its steps is skipped.
        if (cycle > lastCycle && !steps.empty()) {
            Show(isBackward(lastCycle) ? 0 : 1);
            if (loop == Loop::Restart) RewindSteps(-1);
        }
        lastCycle = cycle;
        Show(static_cast<float>(isBackward(cycle) ? 1 - (cycles - cycle) : cycles - cycle));
        onUpdate();
        return !atEnd;
    }

    void PlayTo(double time) {
        if (Seek(time) || std::exchange(ended, true)) return;
        onComplete();
        onKill();
    }

    void Kill() {
        if (!std::exchange(ended, true)) onKill();
    }

    Owner target;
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

private:
    static constexpr double Tolerance = 1e-5;

    void Show(float t) {
        if (pose) return pose(Eased(ease, t));
        const double time = Eased(ease, t) * seconds;
        RewindSteps(time);
        for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
            TweenState& step = *steps[i].tween;
            if (time + Tolerance < steps[i].start || step.stepDone || !step.IsActive()) continue;
            step.stepDone = !step.Seek(std::max(time - steps[i].start, 0.0));
            if (step.stepDone) step.onComplete();
        }
    }

    /// Undoes, last first, the steps that have played beyond `time`.
    void RewindSteps(double time) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            TweenState& tween = *step->tween;
            if (!tween.begun || !tween.IsActive()) continue;
            if (time + Tolerance < step->start + tween.Length()) tween.stepDone = false;
            if (time + Tolerance < step->start && tween.elapsed > 0) tween.Seek(0);
        }
    }

    bool begun = false;
    bool stepDone = false;
    double lastCycle = 0;
};

namespace {

std::vector<std::shared_ptr<TweenState>> playing;

TweenState& Start(Owner target, float seconds) {
    TweenState& tween = *playing.emplace_back(std::make_shared<TweenState>());
    tween.target = target;
    tween.seconds = std::max(seconds, 0.0f);
    return tween;
}

template <class Value>
Tween Animate(Owner target, std::function<Value()> get, std::function<void(Value)> set, Value to,
              float seconds) {
    TweenState& tween = Start(target, seconds);
    tween.begin = [&tween, get, set, to](bool relative) {
        const Value from = get();
        const Value end = relative ? from + to : to;
        tween.pose = [set, from, end](float t) { set(t == 1 ? end : from + (end - from) * t); };
    };
    return Tween(tween);
}

void Insert(TweenState& sequence, double start, TweenState& step) {
    const auto owner = std::ranges::find(playing, &step, &std::shared_ptr<TweenState>::get);
    if (owner == playing.end() || step.isStep || step.loops == Tween::Forever) {
        throw std::logic_error("A sequence takes only finite tweens that are in no other sequence");
    }
    step.isStep = true;
    sequence.steps.push_back({start, *owner});
    sequence.seconds = std::max(sequence.seconds, start + step.Length());
}

template <class Predicate>
void KillWhere(Predicate matches) {
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (!playing[i]->isStep && matches(*playing[i])) playing[i]->Kill();
    }
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // Callbacks may overwrite this handle, so the result is taken first.
    const Tween self = *this;
    if (IsActive()) change(*_state);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenState& tween) {
        tween.loops = count < 0 ? Forever : std::max(count, 1);
        tween.loop = loop;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& tween) { tween.base = TimeBase::Unscaled; });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OnUpdate(Listener<> listener) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(listener); });
}

Tween Tween::OnComplete(Listener<> listener) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(listener); });
}

Tween Tween::OnKill(Listener<> listener) const {
    return With([&](TweenState& tween) { tween.onKill = std::move(listener); });
}

Tween Tween::Append(Tween step) const {
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.seconds; }).Join(step);
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenState& sequence) { Insert(sequence, sequence.lastAppendedAt, *step._state); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) { Append(Tween(Start(sequence.target, seconds))); });
}

Tween Tween::AppendCallback(Listener<> listener) const {
    return With([&](TweenState& sequence) { Append(Tween(Start(sequence.target, 0)).OnComplete(listener)); });
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}

void Tween::Play() const {
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        if (tween.loops != Forever) tween.PlayTo(tween.Length());
    });
}

void Tween::Rewind() const {
    With([](TweenState& tween) {
        tween.paused = true;
        tween.Seek(0);
    });
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Kill(); });
}

namespace Tweens {

Tween Float(Owner target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
    return Animate(target, std::move(get), std::move(set), to, seconds);
}

Tween Vector(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return Animate(target, std::move(get), std::move(set), to, seconds);
}

Tween Value(float from, float to, float seconds, Listener<float> report) {
    const auto start = [from] { return from; };
    return Float(report.GetOwner(), start, report, to, seconds);
}

Tween Punch(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 amount,
            float seconds, int vibrato, float elasticity) {
    TweenState& tween = Start(target, seconds);
    tween.ease = Ease::Linear;
    const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * seconds));
    tween.begin = [=, &tween](bool) {
        tween.pose = [=, rest = get()](float t) {
            const float swing = std::sin(t * swings * Pi) * (1 - t);
            set(rest + amount * (swing < 0 ? swing * elasticity : swing));
        };
    };
    return Tween(tween);
}

Tween Sequence(Owner target) {
    return Tween(Start(target, 0)).SetEase(Ease::Linear);
}

void KillAllOf(Owner target) {
    KillWhere([&](const TweenState& tween) { return tween.target == target; });
}

void KillWithId(std::string_view id) {
    KillWhere([&](const TweenState& tween) { return tween.id == id; });
}

void Advance() {
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        TweenState& tween = *playing[i];
        const float delta = Time::Delta(tween.base);
        if (tween.isStep || tween.paused || delta == 0 || !tween.IsActive()) continue;
        if (!Guarded(tween.target, [&] { tween.PlayTo(tween.elapsed + delta); })) tween.ended = true;
    }
    std::erase_if(playing, [](const auto& tween) { return tween->isStep || !tween->IsActive(); });
}

void Clear() {
    playing.clear();
}

}  // namespace Tweens
