#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

/// `Escape` is the phone's back key.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Return, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Digit9,
};
// clang-format on

/// The key with this enumerator's name.
std::optional<Key> ParseKey(std::string_view name);

/// What the host reports. Positions are screen pixels from the bottom left.
namespace HostInput {

/// The mouse's left button is finger 0. A move without a press is the mouse hovering.
struct Pointer {
    enum class Phase { Press, Move, Release };
    Phase phase = Phase::Move;
    Vec2 position;
    int finger = 0;
};
/// A held key may report `down` again and again.
struct KeyChange {
    Key key = Key::Escape;
    bool down = true;
};
/// Notches away from the user.
struct Wheel {
    float notches = 0;
};
/// Finished text, or with `composing` the text that an input method is still working on.
struct Text {
    std::string utf8;
    bool composing = false;
};

using Event = std::variant<Pointer, KeyChange, Wheel, Text>;

}  // namespace HostInput

struct Touch {
    int finger = 0;
    Vec2 position;
    bool began = false;
    /// Set in the last frame of the touch.
    bool ended = false;
};

/// One frame's input. The pointer is the mouse or the first finger down; its press and its release never
/// fall in the same frame.
struct InputFrame {
    using Keys = std::bitset<static_cast<std::size_t>(Key::Digit9) + 1>;

    Vec2 pointer;
    bool pointerPressed = false;
    bool pointerHeld = false;
    bool pointerReleased = false;
    std::vector<Touch> touches;
    float wheel = 0;

    Keys keysPressed;
    Keys keysHeld;
    Keys keysReleased;
    /// Key presses (with repeats) and texts in the order they came, for an input field.
    std::vector<HostInput::Event> typing;
};

/// The input as the game sees it.
namespace Input {

Vec2 PointerPosition();
bool PointerPressed();
/// True from the frame of the press up to, not including, that of the release.
bool PointerHeld();
bool PointerReleased();
const std::vector<Touch>& Touches();
float Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

/// While an input field has the focus no key reaches the game, nor does the release of a key pressed then.
void SetTyping(bool typing);
bool IsTyping();
/// While something outside the game has the screen, no new press of a key or the pointer reaches the game.
void SetCaptured(bool captured);
/// Everything, typing or captured or not: for the UI and for whoever captured the input.
const InputFrame& Unfiltered();

/// For the host and the frame loop.
void Post(HostInput::Event event);
void BeginFrame();

}  // namespace Input
