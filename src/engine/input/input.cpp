/*
 * Gathers host events in a queue and turns them into one steady picture of input per frame. Post
 * adds events, and BeginFrame applies them in order until one has to wait, so a press and release
 * between two frames still show up in separate frames. The queries read that picture and hide what
 * the game should not see, while Unfiltered shows all of it.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <utility>

namespace {

std::deque<HostInput::Event> queue;
InputFrame frame;
// The finger that came down when no other was touching; only it moves the pointer until it lifts.
int pointerFinger = 0;
bool typing = false;
bool captured = false;
// Presses that began while the game was not listening stay hidden up to and including their release.
bool pointerHidden = false;
InputFrame::Keys keysHidden;

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

// Each `Apply` answers false when its event has to wait for the next frame.

bool Apply(const HostInput::Pointer& event) {
    using enum HostInput::Pointer::Phase;
    const auto touch = std::ranges::find(frame.touches, event.finger, &Touch::finger);
    if (touch == frame.touches.end()) {
        // With nothing touching, any pointer event moves the pointer, so a mouse can hover without
        // a press.
        if (frame.touches.empty()) {
            frame.pointer = event.position;
            pointerFinger = event.finger;
        }
        if (event.phase != Press) return true;
        if (frame.touches.empty()) {
            frame.pointerPressed = frame.pointerHeld = true;
            // Decided once, at the press: capturing input later does not hide a press already
            // under way.
            pointerHidden = captured;
        }
        frame.touches.push_back({.finger = event.finger, .position = event.position, .began = true});
        return true;
    }
    // The frames of a press and of a release show exactly where it happened.
    if (touch->began || touch->ended) return false;
    touch->position = event.position;
    touch->ended = event.phase == Release;
    // When the pointer's finger lifts while others stay down, none of them takes over. The next
    // pointer press needs all touches gone.
    if (event.finger == pointerFinger && frame.pointerHeld) {
        frame.pointer = event.position;
        frame.pointerHeld = !touch->ended;
        frame.pointerReleased = touch->ended;
    }
    return true;
}

bool Apply(const HostInput::KeyChange& event) {
    const std::size_t bit = Bit(event.key);
    // A key cannot go down and up in the same frame. If both arrive together, the press shows now
    // and the release in the next frame.
    if (event.down ? frame.keysReleased[bit] : frame.keysPressed[bit]) return false;
    // Recorded before the check for repeats, so a held key that repeats still reaches text entry
    // without counting as a new press.
    if (event.down) frame.typing.emplace_back(event);
    if (frame.keysHeld[bit] == event.down) return true;
    frame.keysHeld[bit] = event.down;
    (event.down ? frame.keysPressed : frame.keysReleased)[bit] = true;
    // Only a press changes this, so a key pressed while typing stays hidden through its release,
    // even if typing ends first.
    if (event.down) keysHidden[bit] = typing || captured;
    return true;
}

bool Apply(const HostInput::Wheel& event) {
    frame.wheel += event.notches;
    return true;
}

bool Apply(const HostInput::Text& event) {
    frame.typing.emplace_back(event);
    return true;
}

bool Visible(const InputFrame::Keys& keys, Key key) {
    return keys[Bit(key)] && !keysHidden[Bit(key)];
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    // Relies on the letters being the first values of Key, in order: "C" becomes 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(name[0] - 'A');
    // The order must match Key from Escape onwards, since a name's place here is added to that
    // value.
    constexpr std::array<std::string_view, 13> names{"Escape", "Return", "Space", "Backspace", "Delete",
                                                     "Left",   "Right",  "Up",    "Down",      "Home",
                                                     "End",    "Shift",  "Digit9"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Key>(static_cast<int>(Key::Escape) + (found - names.begin()));
}

namespace Input {

Vec2 PointerPosition() {
    return frame.pointer;
}

bool PointerPressed() {
    return frame.pointerPressed && !pointerHidden;
}

bool PointerHeld() {
    return frame.pointerHeld && !pointerHidden;
}

bool PointerReleased() {
    return frame.pointerReleased && !pointerHidden;
}

const std::vector<Touch>& Touches() {
    static const std::vector<Touch> none;
    return pointerHidden ? none : frame.touches;
}

float Wheel() {
    // Unlike presses, the wheel has no release to wait for, so the current capture state alone
    // decides.
    return captured ? 0 : frame.wheel;
}

bool KeyPressed(Key key) {
    return Visible(frame.keysPressed, key);
}

bool KeyHeld(Key key) {
    return Visible(frame.keysHeld, key);
}

bool KeyReleased(Key key) {
    return Visible(frame.keysReleased, key);
}

void SetTyping(bool isTyping) {
    typing = isTyping;
}

bool IsTyping() {
    return typing;
}

void SetCaptured(bool isCaptured) {
    captured = isCaptured;
}

const InputFrame& Unfiltered() {
    return frame;
}

void Post(HostInput::Event event) {
    queue.push_back(std::move(event));
}

// Clears what lasts a single frame, while held keys, held touches and the pointer position carry
// over.
void BeginFrame() {
    frame.pointerPressed = frame.pointerReleased = false;
    frame.wheel = 0;
    frame.keysPressed.reset();
    frame.keysReleased.reset();
    frame.typing.clear();
    // An ended touch stays visible for the frame of its release and goes before new events arrive,
    // so the same finger number can press again.
    std::erase_if(frame.touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : frame.touches) touch.began = false;

    // Stopping at the first refusal keeps later events behind it in order. The flags were just
    // cleared, so the front event is always accepted and the queue cannot stall.
    while (!queue.empty() && std::visit([](const auto& event) { return Apply(event); }, queue.front())) {
        queue.pop_front();
    }
}

}  // namespace Input
