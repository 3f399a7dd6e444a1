#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/window.h"

union SDL_Event;

/// Turns SDL's events into the engine's. For `Window`.
class EventPump {
public:
    /// Where the game's screen lies in the window. Both are in window coordinates, from the top left.
    struct Frame {
        Vec2 windowSize;
        Rect picture;
    };

    WindowEvents Poll(const Frame& frame);

private:
    void OnTouch(const SDL_Event& event, const Frame& frame);
    void OnMouse(const SDL_Event& event, const Frame& frame);
    void FollowTyping();

    /// SDL's id of each finger that is down, by finger number.
    std::vector<std::int64_t> _fingers;
    /// An input method is at work, and the keys are its own.
    bool _composing = false;
};
