#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"

class TweenState;

enum class Loop { Restart, Yoyo };

/// A running animation. It plays by itself from the frame it was made in, on game time and with an
/// out-quad ease unless told otherwise, and reads its start value when its delay is over. It outlasts the
/// deactivation of its target, not its destruction. On a tween that has ended, every call does nothing.
///
///     Tweens::Scale(node, 1.2f, 0.2f).SetEase(Ease::OutBack).SetUnscaled().OnComplete({this,
///     &Popup::Shown});
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    Tween SetUnscaled() const;
    Tween SetId(std::string id) const;
    Tween OnUpdate(Listener<> listener) const;
    Tween OnComplete(Listener<> listener) const;
    /// Called when the tween is killed, and after `OnComplete`.
    Tween OnKill(Listener<> listener) const;

    // For a tween made by `Tweens::Sequence`. The sequence takes its steps over, time base included.

    /// Plays `step` after everything added so far.
    Tween Append(Tween step) const;
    /// Plays `step` together with the step appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Listener<> listener) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    /// Jumps to the end and completes. An endless tween is left alone.
    void Complete() const;
    /// Jumps to the start and pauses.
    void Rewind() const;
    /// Stops where it stands, without completing.
    void Kill() const;

private:
    template <class Change>
    Tween With(Change change) const;

    Ref<TweenState> _state;
};

namespace Tweens {

/// Animates any property of `target`, and ends with it. The tweens of each module are made from these.
Tween Float(Owner target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);
Tween Vector(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
/// Reports a number running from `from` to `to`; the listener's owner is the target.
Tween Value(float from, float to, float seconds, Listener<float> report);
/// Swings a property by up to `amount` and back to rest, `vibrato` times a second. `elasticity` (0..1) is
/// how far it swings to the other side.
Tween Punch(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 amount,
            float seconds, int vibrato, float elasticity);
Tween Sequence(Owner target);

void KillAllOf(Owner target);
void KillWithId(std::string_view id);

/// For the frame loop.
void Advance();
void Clear();

}  // namespace Tweens
