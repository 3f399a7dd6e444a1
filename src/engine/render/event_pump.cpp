/*
 * Empties SDL's event queue, posts pointers, wheel, keys and text to Input, and returns what
 * happened to the window. Poll first brings SDL's text input in line with whether the game is
 * typing, because a change there also resets _composing, which decides whether key presses are
 * passed on. The finger numbers and _composing last from one poll to the next.
 */
#include "engine/render/event_pump.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace {

using Phase = HostInput::Pointer::Phase;

// Marks a finger number as free. A press searches for this value and so gets the lowest free
// number.
constexpr std::int64_t NoFinger = INT64_MIN;

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Relies on Key numbering its letters from 0 in alphabetical order: SDLK_c becomes 2.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<Key>(key.sym - SDLK_a);
    switch (key.sym) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_9: return Key::Digit9;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        // The remaining keys go by the same names in SDL.
        default: return ParseKey(SDL_GetKeyName(key.sym));
    }
}

Vec2 ToScreen(Vec2 inWindow, const EventPump::Frame& frame) {
    // With a picture of 800 by 600 at (100, 0), the window point (300, 150) has a share of (0.25,
    // 0.25) and lands at 0.25 and 0.75 of the screen, since y turns upwards. Points beside the
    // picture are not clamped and land outside the screen.
    const Vec2 share = (inWindow - frame.picture.min) / frame.picture.Size();
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

void OnWindow(const SDL_WindowEvent& event, WindowEvents& events) {
    // Of several focus or minimise changes in one poll the last one counts, but nothing here takes
    // back a close.
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: events.closed = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events.focused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: events.minimized = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: events.minimized = false; break;
    }
}

}  // namespace

WindowEvents EventPump::Poll(const Frame& frame) {
    FollowTyping();
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: events.closed = true; break;
            case SDL_WINDOWEVENT: OnWindow(event.window, events); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouse(event, frame); break;
            case SDL_MOUSEWHEEL: Input::Post(HostInput::Wheel{event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnTouch(event, frame); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = event.type == SDL_KEYDOWN;
                const std::optional<Key> key = KeyOf(event.key.keysym);
                // Releases go through even while composing, so that a key pressed before the
                // composition began does not stay down.
                if (key && !(down && _composing)) Input::Post(HostInput::KeyChange{*key, down});
                break;
            }
            case SDL_TEXTINPUT:
                // Finished text ends the composition, so the presses that follow it count again.
                _composing = false;
                Input::Post(HostInput::Text{event.text.text});
                break;
            case SDL_TEXTEDITING:
                _composing = event.edit.text[0] != '\0';
                Input::Post(HostInput::Text{event.edit.text, /*composing=*/true});
                break;
        }
    }
    return events;
}

void EventPump::OnMouse(const SDL_Event& event, const Frame& frame) {
    if (event.type == SDL_MOUSEMOTION) {
        Input::Post(HostInput::Pointer{Phase::Move, ToScreen({event.motion.x, event.motion.y}, frame)});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Press : Phase::Release;
        Input::Post(HostInput::Pointer{phase, ToScreen({event.button.x, event.button.y}, frame)});
    }
}

void EventPump::OnTouch(const SDL_Event& event, const Frame& frame) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad moves the mouse; its fingers are not on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Press
                        : event.type == SDL_FINGERUP ? Phase::Release
                                                     : Phase::Move;
    const std::int64_t wanted = phase == Phase::Press ? NoFinger : touch.fingerId;
    const auto number = static_cast<std::size_t>(std::ranges::find(_fingers, wanted) - _fingers.begin());
    // A move or release of an unknown finger is dropped. With fingers 0 and 1 down, lifting 0
    // leaves the other at 1, and the next press takes 0.
    if (number == _fingers.size()) {
        if (phase != Phase::Press) return;
        _fingers.emplace_back();
    }
    _fingers[number] = phase == Phase::Release ? NoFinger : touch.fingerId;
    // SDL gives touches as shares of the window, while ToScreen wants window coordinates: 0.5 of a
    // width of 800 is 400.
    Input::Post(HostInput::Pointer{phase, ToScreen(Vec2(touch.x, touch.y) * frame.windowSize, frame),
                                   static_cast<int>(number)});
}

/// The input method is on only while an input field has the focus; otherwise it would swallow the game's
/// keys.
void EventPump::FollowTyping() {
    if (Input::IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
    // A composition cut off by a change of focus would otherwise go on holding back key presses.
    _composing = false;
    if (!Input::IsTyping()) return SDL_StopTextInput();
    SDL_StartTextInput();
    // The candidates open where the field was clicked.
    SDL_Rect near{0, 0, 1, 24};
    SDL_GetMouseState(&near.x, &near.y);
    SDL_SetTextInputRect(&near);
}
