/*
 * Starts the engine's services, runs them in a fixed order each frame and shuts them down. A frame
 * moves the clocks, takes in input, runs game code and effects, then settles the layout and
 * renders. Destruction and scene changes wait until after rendering, so they do not disturb the
 * work before it.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/effects/effects.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_3d.h"
#include "engine/platform/clock.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/prefs.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_roots.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_drawing.h"
#include "engine/ui/ui_input.h"

Engine::Engine(const EngineOptions& options) {
    Screen::SetSize(options.screenWidth, options.screenHeight);
    Random().Seed(options.seed);
    Clock::Start(options.startDate);
    Application::Start(options);
    Prefs::Load(options.dataFolder);
    Http::Start(options.scripted);
    Audio::Start(!options.scripted);
    Rendering::SetOverlay(DrawOverlayCanvases);
    // Runs after each scene load, when sprites that only the previous scene used can go.
    Scenes::OnLoaded().Add({Owner::Process(), [](const std::string&) { Sprite::ReleaseUnused(); }});
}

Engine::~Engine() {
    // The notice comes while the nodes still exist, so those who receive it can still use them.
    LifeCycle::NotifyQuit();
    SceneRoots::UnloadEverything();
    Routines::Clear();
    Timers::Clear();
    Tweens::Clear();
    Physics2D::Clear();
    Http::Shutdown();
    MainLoop::Clear();
    Audio::Shutdown();
    // Saving last also keeps preferences written during the quit notice or while nodes are
    // destroyed.
    Prefs::Save();
}

void Engine::RunFrame(float seconds) {
    // Before the clock moves, so that a scripted request meets the same time at the server in every run.
    Http::BeginFrame();
    Clock::Advance(seconds);
    Time::Advance(seconds);
    Input::BeginFrame();
    Canvas::FitAllToScreen();
    UiInput::Dispatch();
    MainLoop::RunPosted();

    LifeCycle::RunStarts();
    Physics2D::Advance();
    Physics3D::Advance();

    LifeCycle::RunFrames();
    Routines::ResumeDue();
    Timers::RunDue();
    Tweens::Advance();
    Effects::Advance();

    // What woke during this frame starts before it is first seen.
    LifeCycle::RunStarts();

    // Layout follows the game code, tweens and second round of starts, so changes they make are
    // settled before rendering.
    Layout::RunPending();
    ScrollView::AdvanceAll();
    Rendering::RunFrame();

    Routines::ResumeEndOfFrame();
    LifeCycle::RunDestruction();
    Scenes::ApplyRequests();
    Audio::Advance(seconds);
}

void Engine::NotifyFocus(bool focused) {
    LifeCycle::NotifyFocus(focused);
}

void Engine::NotifyPause(bool paused) {
    LifeCycle::NotifyPause(paused);
    Audio::SetSuspended(paused);
    // A mobile system may end a paused app without further notice, so this can be the last chance
    // to save.
    if (paused) Prefs::Save();
}
