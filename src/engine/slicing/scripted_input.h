#pragma once

#include <vector>

#include "engine/core/math.h"

/// What happens to a slicer's pointer, in world space.
struct PointerAction {
    /// `Cancel` ends a swipe without a cut.
    enum class Kind { Press, Move, Release, Cancel };
    Kind kind = Kind::Move;
    Vec2 position;
};

/// Pointer actions played back on game time as if the player had swiped. Positions are in world space.
///
/// The actions queued since the last `Play` form one script, which `Play` puts in the place of the one
/// before. So a caller may queue the same swipe again and again without the queue growing.
class ScriptedInput {
public:
    /// The slicer never reads the real pointer.
    bool NoMouse = false;

    void SetLoop(bool loop) { _loop = loop; }
    /// Whether the real pointer drives the slicer while no script is playing.
    void SetRawInput(bool enabled) { _rawInput = enabled; }

    // Each of these takes `seconds`. The move glides meanwhile; the others happen at the end.
    void SetPointer(Vec2 position, float seconds);
    void MovePointer(Vec2 position, float seconds);
    /// A press while pressed abandons the swipe and begins another.
    void Press(float seconds);
    void Release(float seconds);

    /// Starts the queued script; with nothing queued, restarts the last.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    bool ReadsRealPointer() const { return _rawInput && !NoMouse && !_playing; }

    /// Plays on and returns what the pointer did. For the slicer.
    std::vector<PointerAction> Advance(float seconds);

private:
    struct Step {
        enum class Kind { Set, Move, Press, Release };
        Kind kind;
        float seconds;
        Vec2 position;
    };

    PointerAction Finish(const Step& step);

    std::vector<Step> _queued;
    std::vector<Step> _script;
    std::size_t _next = 0;
    float _elapsed = 0;
    /// Where the last finished step left the pointer.
    Vec2 _position{0};
    bool _loop = false;
    bool _rawInput = true;
    bool _playing = false;
};
