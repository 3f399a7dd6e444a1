#include "engine/engine.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_roots.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

Engine::Engine(const EngineOptions& options) {
    Screen::SetSize(options.screenWidth, options.screenHeight);
    Random().Seed(options.seed);
}

Engine::~Engine() {
    LifeCycle::NotifyQuit();
    SceneRoots::UnloadEverything();
    Routines::Clear();
    Timers::Clear();
    Tweens::Clear();
}

void Engine::RunFrame(float seconds) {
    Time::Advance(seconds);
    Input::BeginFrame();

    LifeCycle::RunStarts();

    LifeCycle::RunFrames();
    Routines::ResumeDue();
    Timers::RunDue();
    Tweens::Advance();

    // What woke during this frame starts before it is first seen.
    LifeCycle::RunStarts();

    Routines::ResumeEndOfFrame();
    LifeCycle::RunDestruction();
    Scenes::ApplyRequests();
}

void Engine::NotifyFocus(bool focused) {
    LifeCycle::NotifyFocus(focused);
}

void Engine::NotifyPause(bool paused) {
    LifeCycle::NotifyPause(paused);
}
