/*
 * Plays queued pointer steps back against game time. Steps gather in a queue until `Play` turns
 * them into the running script; `Advance` then spends each frame's time on them and reports the
 * resulting actions.
 */
#include "engine/slicing/scripted_input.h"

#include <utility>

void ScriptedInput::SetPointer(Vec2 position, float seconds) {
    _queued.push_back({Step::Kind::Set, seconds, position});
}

void ScriptedInput::MovePointer(Vec2 position, float seconds) {
    _queued.push_back({Step::Kind::Move, seconds, position});
}

void ScriptedInput::Press(float seconds) {
    _queued.push_back({Step::Kind::Press, seconds});
}

void ScriptedInput::Release(float seconds) {
    _queued.push_back({Step::Kind::Release, seconds});
}

void ScriptedInput::Play() {
    if (!_queued.empty()) _script = std::exchange(_queued, {});
    // `_position` is kept, so a script that opens with a move glides from where the last finished
    // step left the pointer.
    _next = 0;
    _elapsed = 0;
    _playing = !_script.empty();
}

std::vector<PointerAction> ScriptedInput::Advance(float seconds) {
    std::vector<PointerAction> actions;
    if (!_playing) return actions;
    _elapsed += seconds;
    // At most one round a frame, so that a looping script which takes no time comes to an end.
    for (std::size_t done = 0; _playing && done < _script.size(); ++done) {
        const Step& step = _script[_next];
        // A step of no length fails this test and finishes at once, so the division below never
        // meets a zero.
        if (_elapsed < step.seconds) {
            const bool glides = step.kind == Step::Kind::Move;
            actions.push_back({PointerAction::Kind::Move,
                               glides ? Lerp(_position, step.position, _elapsed / step.seconds) : _position});
            return actions;
        }
        // Time left over goes to the next step: with steps of 0.1 and 0.2 seconds, a frame of 0.15
        // ends the first and leaves the second a quarter done.
        _elapsed -= step.seconds;
        actions.push_back(Finish(step));
        _next = (_next + 1) % _script.size();
        _playing = _loop || _next != 0;
    }
    // A loop shorter than a frame leaves time over, which would pile up frame after frame without
    // this limit.
    _elapsed = std::min(_elapsed, seconds);
    return actions;
}

PointerAction ScriptedInput::Finish(const Step& step) {
    if (step.kind == Step::Kind::Press) return {PointerAction::Kind::Press, _position};
    if (step.kind == Step::Kind::Release) return {PointerAction::Kind::Release, _position};
    _position = step.position;
    return {PointerAction::Kind::Move, _position};
}
