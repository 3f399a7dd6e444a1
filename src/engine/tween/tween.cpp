/*
 * Keeps the list of running tweens and implements the handles that configure them. A factory puts
 * a new state in the list, chained calls change it, and Advance moves it on each frame and drops
 * it once it has ended or its target is gone. A tween added to a sequence is skipped from then on
 * and leaves the list at the next Advance, with the sequence owning and driving it. SetRelative
 * has to come before a tween begins, since the flag is read just once, at that point.
 */
#include "engine/tween/tween.h"

#include "engine/core/failures.h"
#include "engine/tween/tween_state.h"

namespace {

// Shared pointers, because a sequence holds its steps too and keeps them after they have left this
// list.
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
    // The closure is stored in the state it refers to, which lives on the heap and stays put when
    // the list grows.
    tween.begin = [&tween, get, set, to](bool relative) {
        const Value from = get();
        const Value end = relative ? from + to : to;
        // The end is set exactly, since from + (end - from) can be off by rounding.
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
    // Appending 0.5 s, then 0.3 s, then joining 0.4 s gives starts of 0, 0.5 and 0.5 and a length
    // of 0.9. The step's length is read only here, so its delay and loops must be set before it is
    // added.
    sequence.seconds = std::max(sequence.seconds, start + step.Length());
}

template <class Predicate>
void KillWhere(Predicate matches) {
    // Kill calls a listener, which may start tweens and so reallocate the vector: hence the index,
    // and a count taken first that leaves new tweens alone.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (!playing[i]->isStep && playing[i]->IsActive() && matches(*playing[i])) playing[i]->Kill();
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
    // Moves the join point to the current end, where Join then inserts the step.
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.seconds; }).Join(step);
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenState& sequence) { Insert(sequence, sequence.lastAppendedAt, *step._state); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& sequence) { Append(Tween(Start(sequence.target, seconds))); });
}

Tween Tween::AppendCallback(Listener<> listener) const {
    // A step of no length, whose completion runs the listener when the sequence reaches it.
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
    // Counts half waves: a vibrato of 10 over 0.5 s gives 5. A whole number brings the sine back
    // to zero at the end, and the minimum of 2 leaves room for a swing to each side.
    const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * seconds));
    tween.begin = [=, &tween](bool) {
        // `rest` is read as the tween begins, after any delay, and each swing is measured from it.
        tween.pose = [=, rest = get()](float t) {
            const float swing = std::sin(t * swings * Pi) * (1 - t);
            set(rest + amount * (swing < 0 ? swing * elasticity : swing));
        };
    };
    return Tween(tween);
}

Tween Sequence(Owner target) {
    // Any other ease would warp the timing of the steps.
    return Tween(Start(target, 0)).SetEase(Ease::Linear);
}

void KillAllOf(Owner target) {
    KillWhere([&](const TweenState& tween) { return tween.target == target; });
}

void KillWithId(std::string_view id) {
    // Tweens start with an empty id, so an empty argument would otherwise match those that were
    // given none.
    KillWhere([&](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

void Advance() {
    // Tweens started by a callback lie beyond this count and wait for the next call.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        TweenState& tween = *playing[i];
        const float delta = Time::Delta(tween.base);
        if (tween.isStep || tween.paused || delta == 0 || !tween.IsActive()) continue;
        // A false result ends the tween here without running its completion or kill listeners.
        if (!Guarded(tween.target, [&] { tween.PlayTo(tween.elapsed + delta); })) tween.ended = true;
    }
    std::erase_if(playing, [](const auto& tween) { return tween->isStep || !tween->IsActive(); });
}

void Clear() {
    playing.clear();
}

}  // namespace Tweens
