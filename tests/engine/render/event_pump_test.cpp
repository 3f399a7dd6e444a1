/*
 * Feeds SDL events through EventPump and looks at what Input makes of them. Deliver queues the
 * events, polls with a window layout in which the picture fills only the middle half, and then
 * steps one frame so that Input takes them in. The layout makes any mix-up between window and game
 * coordinates show.
 */
#include "engine/render/event_pump.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "support/engine_test.h"

namespace {

/// A window twice as wide as the picture, which is shown at half size.
class Pump : public EngineTest {
protected:
    // The offscreen driver gives SDL its event queue without needing a display.
    Pump() { SDL_VideoInit("offscreen"); }
    ~Pump() override { SDL_VideoQuit(); }

    void Deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        const Vec2 picture = Screen::Size() / 2.0f;
        pump.Poll({{2 * picture.x, picture.y}, {{picture.x / 2, 0}, {1.5f * picture.x, picture.y}}});
        Step();
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }

    EventPump pump;
};

TEST_F(Pump, MouseAndFingersLandOnTheGamesScreen) {
    // The picture starts a quarter of the screen's width into the window, so this is 10 points
    // inside it. Shown at half size, that makes 20 across and 40 down, and y is then counted from
    // the bottom.
    Deliver({{.motion = {.type = SDL_MOUSEMOTION, .x = Screen::Width() / 4 + 10, .y = 20}}});
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(20, Screen::Height() - 40)), 0.01f);

    // Fingers come as fractions of the whole window. Its middle is also the picture's middle, and
    // 0.25 from the top is 0.75 from the bottom.
    Deliver({Finger(SDL_FINGERDOWN, 907, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 31, 0.6f, 0.9f)});
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::PointerPosition(), Screen::Size() * Vec2(0.5f, 0.75f));
    Deliver({Finger(SDL_FINGERUP, 31, 0.6f, 0.9f)});
    // The first finger down is the pointer, so lifting the second leaves it held.
    EXPECT_TRUE(Input::PointerHeld());
    Deliver({Finger(SDL_FINGERUP, 907, 0.5f, 0.25f)});
    EXPECT_TRUE(Input::PointerReleased());
}

TEST_F(Pump, KeysBelongToTheInputMethodWhileItComposes) {
    Input::SetTyping(true);
    // An empty frame lets the switch to typing take effect before the first key arrives.
    Deliver({});
    const auto pressed = [] { return Input::Unfiltered().keysPressed.any(); };
    const SDL_Event backspace{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}};
    Deliver({{.edit = {.type = SDL_TEXTEDITING, .text = {'n', 'i'}}}, backspace});
    EXPECT_FALSE(pressed());
    // An empty editing text ends the composition, and the backspace behind it in the same poll
    // already counts as a key again.
    Deliver({{.edit = {.type = SDL_TEXTEDITING}}, backspace});
    EXPECT_TRUE(pressed());
}

}  // namespace
