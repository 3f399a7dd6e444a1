/*
 * Checks how posted events are spread over frames and how input capture hides a press from the
 * game.
 */
#include "support/engine_test.h"

using InputTest = EngineTest;
using Phase = HostInput::Pointer::Phase;

TEST_F(InputTest, AFlickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Post(HostInput::Pointer{Phase::Press, {1, 1}});
    Input::Post(HostInput::Pointer{Phase::Move, {5, 5}});
    // Press, move and release are posted before a single step. The release is held back a frame,
    // so that the game sees the press at the place where it happened.
    Input::Post(HostInput::Pointer{Phase::Release, {9, 9}});
    Step();
    EXPECT_TRUE(Input::PointerPressed() && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(9, 9));
}

TEST_F(InputTest, WhatWasPressedWhileTheGameWasNotListeningStaysHiddenToItsRelease) {
    Input::SetCaptured(true);
    Input::Post(HostInput::KeyChange{Key::Escape, true});
    Press({1, 1});
    // The capture ends while key and pointer are still down. Their releases must stay hidden, or
    // the game would see a release without its press. Unfiltered still reports it.
    Input::SetCaptured(false);
    Input::Post(HostInput::KeyChange{Key::Escape, false});
    Release();
    EXPECT_FALSE(Input::KeyReleased(Key::Escape) || Input::PointerReleased());
    EXPECT_TRUE(Input::Unfiltered().pointerReleased);

    // A fresh press after the hidden release is seen as usual, so the hiding does not last.
    Hit(Key::Escape);
    EXPECT_TRUE(Input::KeyReleased(Key::Escape));
}
