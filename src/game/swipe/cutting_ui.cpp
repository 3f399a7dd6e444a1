/*
 * Turns a press, hold and release of the pointer into the look, sound and haptics of a swipe.
 * OnFrame calls the touch handlers while the game is in its playing state, and RotateToTarget
 * keeps recording the swipe's end in _nextPosFX. In aimed mode the tool's position stays at the
 * swipe's start; in constant mode the tool travels with the pointer and a trail replaces the aim
 * line. When a CutEvent arrives, slash and juice are placed from those two points, so the swipe
 * has to be traced before the cut is announced.
 */
#include "game/swipe/cutting_ui.h"

#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/find.h"
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_input.h"
#include "game/effects/audio_player_manager.h"
#include "game/level/game_play_handler.h"
#include "game/scene_names.h"
#include "game/swipe/cut_effects.h"

namespace {

// A distance per frame, not per second: OnFrame passes it on without the frame time.
constexpr float PointerStep = 10;
constexpr float SwipeHapticInterval = 0.1f;
constexpr float TrailLingerSeconds = 0.2f;
/// The drops and the stain lie at the swipe's length divided by these, in front of the fruit and behind it.
constexpr float DropsDivisor = 1.6f;
constexpr float StainDivisor = 1.3f;
constexpr float DropsZ = -0.1f;
constexpr float StainZ = 2;

// Returns the child at the old index while storing the next one: with three children the index
// runs 0, 1, 2, 0. The parent needs at least one child, as the count is the divisor.
Node& NextInTurn(const Node& parent, int& index) {
    return parent.Child(std::exchange(index, (index + 1) % parent.ChildCount()));
}

}  // namespace

void CuttingUI::OnStart() {
    _audio = Find<AudioPlayerManager>();
    _cam = Camera::Main();
    // Without an event manager touches still work, but no slash or juice appears.
    if (IEventManager* events = nullptr; TryGetService(events))
        events->Connect<CutEvent>({this, &CuttingUI::OnObjectSliced});
    SetConstantSlicing(Find<GamePlayHandler>()->UseSwipeSlicing);
    // With no template the pool stays empty, UsesWeapon is false, and the tool keeps its own
    // sprite.
    if (CuttingWeaponPrefab) InitWeapons();
    _cutCounterKnives = FindAllWithTag(Tags::CutKnifeCounter);
}

void CuttingUI::SetConstantSlicing(bool constantSlicing) {
    _constantSlicing = constantSlicing;
    AimLine->SetEnabled(!constantSlicing);
    ShowTool(false);
}

bool CuttingUI::IsOverUI() const {
    return UiInput::Selected() || UiInput::IsPointerOverUi() || IsTouchOverUI(0);
}

bool CuttingUI::IsTouchOverUI(int fingerId) const {
    return UiInput::IsTouchOverUi(fingerId);
}

Vec3 CuttingUI::PointerInWorld() const {
    return _cam->ScreenToWorldPoint(Vec3(Input::PointerPosition(), Depth));
}

void CuttingUI::OnFrame() {
    // Runs before the state check, so the recording pointer follows the finger outside play too.
    if (UA_enabled) UApointer->SetPosition(MoveTowards(UApointer->Position(), PointerInWorld(), PointerStep));
    if (GamePlayHandler::GameState != GameStateEnum::Playing) return AbandonSwipe();

    if (Input::PointerPressed() && (_constantSlicing || !IsOverUI())) OnTouchDown();
    // _started keeps a touch that began on a control from being treated as a swipe when it moves
    // or ends.
    if (Input::PointerHeld() && _started) OnTouchHeld();
    if (Input::PointerReleased() && _started) OnTouchReleased();
}

void CuttingUI::OnTouchDown() {
    _started = true;
    if (_constantSlicing) {
        // A hide left over from the last release would otherwise switch the trail off during this
        // swipe.
        _trailOff.Cancel();
        _constantSlicingFX->Clear();
        _constantSlicingFX->GetNode().SetActive(true);
    }
    ShowPressed(true);
    if (UA_Knife) UApointer->SetActive(false);
    PulseCounterKnife();

    _mousePosStart = Vec3(Input::PointerPosition(), Depth);
    // The tool has to stand at the press point first, because RotateToTarget measures the aim from
    // it.
    Scissors->SetPosition(PointerInWorld());
    if (!_constantSlicing) {
        // Brings the dot and the aim line to the new start, with length 0, before they are shown.
        RotateToTarget(PointerInWorld());
        ShowTool(!HideScissors);
        if (!HideScissors && UsesWeapon()) MountWeapon();
    }
    NativePlugin::HapticImpact(Impact::Medium);
}

void CuttingUI::OnTouchHeld() {
    RotateToTarget(PointerInWorld());
    if (!_constantSlicing) return;
    // With frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so every third frame pulses. What is
    // left at release carries over to the next swipe.
    _hapticDelay += Time::Delta();
    if (_hapticDelay <= SwipeHapticInterval) return;
    _hapticDelay = 0;
    NativePlugin::HapticImpact(Impact::Medium);
}

void CuttingUI::OnTouchReleased() {
    _started = false;
    if (_audio) _audio->PlayKnifeSwing();
    ShowPressed(false);
    if (_constantSlicing) {
        Node& trail = _constantSlicingFX->GetNode();
        _trailOff = After(TrailLingerSeconds, {trail, [&trail] { trail.SetActive(false); }});
    } else {
        // Fixes the release point as the swipe's end, which SwingWeapon flies to.
        RotateToTarget(PointerInWorld());
    }
    SpendCounterKnife();

    // The mounted knife is a child of the tool, so the tool is not hidden here; the swing does
    // that when it has finished.
    if (UsesWeapon()) {
        SwingWeapon();
    } else {
        ShowTool(false);
    }
    NativePlugin::HapticImpact(Impact::Light);
}

void CuttingUI::AbandonSwipe() {
    // This runs on every frame outside play; the exchange makes sure the knife is put back only
    // once per swipe.
    if (std::exchange(_started, false) && UsesWeapon()) DisableWeapon(GetCurrentWeapon(), 0);
    ShowTool(false);
}

void CuttingUI::RotateToTarget(Vec3 mouseWorldPos) {
    const Vec3 aim = mouseWorldPos - Scissors->Position();
    // The tool points along its y axis while the angle counts from the x axis, hence 90 less: a
    // swipe to the right, at 0, turns the tool to -90.
    Scissors->SetAngle(AngleOf(Normalized(aim)) - 90);
    _nextPosFX = mouseWorldPos;
    if (_constantSlicing) {
        // Comes after the aim is taken, so the next aim covers only the step since this frame. In
        // aimed mode the tool stays and the aim spans the whole swipe.
        Scissors->SetPosition(mouseWorldPos);
    } else {
        Dot->SetPosition(mouseWorldPos);
        AimLine->points.at(1) = {glm::length(aim), 0, 0};
    }
}

void CuttingUI::ShowTool(bool shown) {
    Scissors->SetActive(shown);
    Dot->SetActive(shown);
}

void CuttingUI::ShowPressed(bool pressed) {
    if (UA_Anim && UA_Anim->GetNode().IsActive()) UA_Anim->SetBool("Pressed", pressed);
}

void CuttingUI::HideKnife() {
    if (UA_Knife) UApointer->SetActive(true);
}

// The scale is relative: a knife at 1 swells to 2 in x and y and back, until SpendCounterKnife
// kills the tween.
void CuttingUI::PulseCounterKnife() {
    if (_cutCounterKnives.empty()) return;
    Tweens::Scale(_cutCounterKnives.back(), Vec3(1, 1, 0), 0.5f)
        .SetRelative()
        .SetLoops(Tween::Forever, Loop::Yoyo)
        .SetEase(Ease::InOutSine);
}

void CuttingUI::SpendCounterKnife() {
    if (_cutCounterKnives.empty()) return;
    const Ref<Node> knife = _cutCounterKnives.back();
    // Taken off the list at once, so a quick next press pulses the next knife while this one
    // shrinks.
    _cutCounterKnives.pop_back();
    // The endless pulse drives the same scale, so it has to end before the shrinking starts.
    Tweens::KillAllOf(knife);
    Tweens::Scale(knife, 0.0f, 0.1f).OnComplete({knife, &Node::Destroy});
}

void CuttingUI::OnObjectSliced(const CutEvent&) {
    if (!_constantSlicing && !HideSlashTrail) PlaySlash();
    const std::optional<Gradient>& colors = GamePlayHandler::splashParticleGradientOfObjectBeingCut;
    if (JuiceFXEnabled && colors) PlayJuice(*colors);
}

void CuttingUI::PlaySlash() {
    Node& slash = NextInTurn(*CuttingTrail, child);
    // The script starts in OnEnable, so a slash still active from an earlier turn must go off and
    // on again, with its target set in between.
    slash.SetActive(false);
    slash.SetPosition(Scissors->Position());
    slash.Get<CuttingFXScript>()->target = _nextPosFX;
    slash.SetActive(true);
}

void CuttingUI::PlayJuice(const Gradient& colors) {
    // Each call draws afresh, so drops, splash and stain may take different colours of the
    // gradient.
    const auto anyColor = [&] { return colors.Evaluate(Random().Value()); };

    slashParticles->SetActive(false);
    for (const Node* burst : {slashParticles.Get(), &slashParticles->Child(0), &slashParticles->Child(1)}) {
        burst->Get<ParticleSystem>()->material.color = anyColor();
    }
    const Color splash = anyColor().WithAlpha(0);
    for (const Ref<SpriteRenderer>& renderer : splashAnimRenderer) renderer->material.color = splash;
    PlaceAlongCut(*slashParticles, DropsDivisor, DropsZ);
    slashParticles->SetActive(true);

    Node& stain = NextInTurn(*splatter, juiceChild);
    stain.SetActive(false);
    stain.Get<JuiceFXScript>()->fruitColor = anyColor();
    PlaceAlongCut(stain, StainDivisor, StainZ);
    stain.SetActive(true);
}

// For a swipe from x = 0 to x = 8, the drops' divisor 1.6 gives 5 and the stain's 1.3 about 6.15.
// In constant mode tool and end coincide after each held frame, so both land at the pointer.
void CuttingUI::PlaceAlongCut(Node& effect, float divisor, float z) const {
    const Vec2 tool = Scissors->Position();
    effect.SetRotation(Scissors->Rotation());
    effect.SetPosition(Vec3(tool + (Vec2(_nextPosFX) - tool) / divisor, z));
}
