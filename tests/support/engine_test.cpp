/*
 * Drives an engine frame by frame: the input helpers post host input and then step, so the frames
 * that handle it have run when they return. Log lines are collected throughout and printed only if
 * the test failed.
 */
#include "support/engine_test.h"

#include <iostream>

#include "engine/core/failures.h"
#include "engine/core/log.h"

using Phase = HostInput::Pointer::Phase;

EngineTest::EngineTest() {
    // Installed before the engine is built, so lines logged during its start are kept too.
    Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    engine.emplace(EngineOptions{
        .dataFolder = dataFolder.Path(), .scripted = true, .startDate = DateTime(2026, 3, 2, 10, 0, 0)});
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still works, so shutdown is logged and its failures
    // are counted below.
    engine.reset();
    Log::SetSink({});
    EXPECT_EQ(Failures::Count(), expectedFailures);
    if (!HasFailure()) return;
    for (const std::string& line : logLines) std::cerr << "log: " << line << '\n';
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->RunFrame(FrameSeconds);
}

void EngineTest::StepSeconds(float seconds) {
    // Rounding absorbs float error: 0.5 s gives 30 frames even if the quotient lands just under
    // 30.
    Step(RoundToInt(seconds / FrameSeconds));
}

void EngineTest::Press(Vec2 position) {
    Input::Post(HostInput::Pointer{Phase::Press, position});
    Step();
}

void EngineTest::MoveTo(Vec2 position) {
    Input::Post(HostInput::Pointer{Phase::Move, position});
    Step();
}

void EngineTest::Release() {
    Input::Post(HostInput::Pointer{Phase::Release, Input::PointerPosition()});
    Step();
}

void EngineTest::Click(Vec2 position) {
    Press(position);
    Release();
}

void EngineTest::Hit(Key key) {
    Input::Post(HostInput::KeyChange{key, true});
    Input::Post(HostInput::KeyChange{key, false});
    Step(2);
}

int EngineTest::Logged(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(logLines, contains));
}
