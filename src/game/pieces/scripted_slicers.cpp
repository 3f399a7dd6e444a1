/*
 * Feeds slicers with queued pointer strokes in place of the player's input. QueueStroke sets up a
 * looping press and a move to the right; the caller adds a release if the stroke is to cut, and
 * then calls Play. Shredder passes trigger contacts to CustomSlicer, which ignores them while its
 * _slicing flag is set.
 */
#include "game/pieces/scripted_slicers.h"

#include "engine/core/timer.h"
#include "engine/slicing/slicer.h"
#include "game/framework_names.h"

namespace {

constexpr float BlenderStrokeLength = 10;
constexpr float BlenderStrokeSeconds = 0.05f;
constexpr float BlenderRestSeconds = 0.1f;
constexpr float TutorialStrokeSeconds = 2;

void QueueStroke(ScriptedInput& input, Vec2 from, float length, float seconds) {
    input.SetLoop(true);
    input.SetPointer(from, 0);
    input.Press(0);
    input.MovePointer(from + Vec2(length, 0), seconds);
    input.SetRawInput(false);
}

}  // namespace

void CustomSlicer::OnStart() {
    _slicer = GetNode().Get<Slicer>();
    _slicer->input.NoMouse = true;
}

void CustomSlicer::Slice2D() {
    if (_slicing || !_slicer) return;
    _slicing = true;
    QueueStroke(_slicer->input, GetNode().Position(), BlenderStrokeLength, BlenderStrokeSeconds);
    _slicer->input.Release(SlicerDelay);
    _slicer->input.Play();
    NativePlugin::HapticImpact(Impact::Light);
    // With SlicerDelay at 0.1 the flag is cleared after 0.2 seconds, and requests before that are
    // dropped.
    After(SlicerDelay + BlenderRestSeconds, {this, &CustomSlicer::Free});
}

void Shredder::OnStart() {
    _slicer = GetNode().Parent()->GetInChildren<CustomSlicer>(Include::Inactive);
}

void Shredder::OnTriggerEnter2D(Collider2D&) {
    if (_slicer) _slicer->Slice2D();
}

void Tutorial::Slice2DTutorial() {
    ScriptedInput& input = GetNode().Get<Slicer>()->input;
    QueueStroke(input, GetNode().Position(), StrokeLength, TutorialStrokeSeconds);
    input.Play();
}

void Tutorial::Loop() {
    Slice2DTutorial();
    // The delay equals the length of the stroke, so the next one is queued as the pointer arrives.
    After(TutorialStrokeSeconds, {this, &Tutorial::Loop});
}
