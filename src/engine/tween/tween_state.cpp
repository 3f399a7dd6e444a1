/*
 * Works out what a tween shows at a given time from its delay, loops, direction and ease, and
 * passes that to a pose function or to the steps of a sequence. PlayTo adds completion to Seek,
 * and a sequence seeks its steps in turn, so sequences can nest. Listeners may seek or kill
 * meanwhile, so `elapsed` and `ended` are checked again after they have run.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <utility>

namespace {
/// Forgives the rounding of summed frame times.
constexpr double Tolerance = 1e-5;
}  // namespace

double TweenState::Length() const {
    return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

bool TweenState::Seek(double time) {
    elapsed = time;
    const bool atEnd = time + Tolerance >= Length();
    // A tween in its first delay shows nothing, but one that has begun is posed at its start when
    // sought back into the delay.
    if (time < delay && !atEnd && !_begun) return true;
    if (!std::exchange(_begun, true) && begin) begin(relative);

    // With delay 1 and length 2, time 6 gives 2.5 cycles: cycle 2, half done. The end of 3 loops
    // is cycle 2 at 1, not cycle 3 at 0.
    const double cycles = atEnd || seconds <= 0 ? std::max(loops, 1) : std::max(time - delay, 0.0) / seconds;
    const double cycle = atEnd ? cycles - 1 : std::floor(cycles);
    const auto isBackward = [this](double number) { return loop == Loop::Yoyo && std::fmod(number, 2) == 1; };
    // A sequence finishes the cycle it leaves, so that none of its steps is skipped.
    if (const double left = std::exchange(_lastCycle, cycle); cycle > left && !steps.empty()) {
        Show(isBackward(left) ? 0 : 1);
        if (ended || elapsed != time) return true;
        // -1 lies before every start, so even steps at 0 go back.
        if (loop == Loop::Restart) RewindSteps(-1);
    }
    Show(static_cast<float>(isBackward(cycle) ? 1 - (cycles - cycle) : cycles - cycle));
    if (!ended && !std::exchange(_inUpdateListener, true)) {
        onUpdate();
        _inUpdateListener = false;
    }
    return !atEnd || elapsed != time;
}

void TweenState::PlayTo(double time) {
    // `ended` is set before the listeners run, so a Kill or Complete from them does nothing.
    if (Seek(time) || std::exchange(ended, true)) return;
    onComplete();
    onKill();
}

void TweenState::Kill() {
    if (!std::exchange(ended, true)) onKill();
}

void TweenState::Show(float t) {
    if (pose) return pose(Eased(ease, t));
    const double time = Eased(ease, t) * seconds;
    const double shownFor = elapsed;
    RewindSteps(time);
    for (std::size_t i = 0; i < steps.size() && !ended && elapsed == shownFor; ++i) {
        TweenState& step = *steps[i].tween;
        if (time + Tolerance < steps[i].start || step._stepDone || !step.IsActive()) continue;
        step._stepDone = !step.Seek(std::max(time - steps[i].start, 0.0));
        if (step._stepDone) step.onComplete();
    }
}

void TweenState::RewindSteps(double time) {
    // Last first, so a property that several steps change is left at the start value of the
    // earliest.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        TweenState& tween = *step->tween;
        if (!tween._begun || !tween.IsActive()) continue;
        if (time + Tolerance < step->start + tween.Length()) tween._stepDone = false;
        if (time + Tolerance < step->start && tween.elapsed > 0) tween.Seek(0);
    }
}
