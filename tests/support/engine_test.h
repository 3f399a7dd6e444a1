#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "support/temp_folder.h"

/// A running engine with a fresh data folder, stepped by hand in frames of 1/60 s from 10:00 on
/// 2 March 2026. The test fails when a callback was ended by an exception that it did not expect.
///
/// Every test has a process of its own (see main.cpp), so process-wide state starts fresh.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    // Screen pixels from the bottom left; one frame each.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    /// Two frames.
    void Click(Vec2 position);
    void Hit(Key key);

    /// How many log lines so far contain the text.
    int Logged(std::string_view text) const;

    TempFolder dataFolder;
    std::vector<std::string> logLines;
    int expectedFailures = 0;
    std::optional<Engine> engine;
};
