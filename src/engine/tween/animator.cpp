/*
 * Advances one clip by frame time and hands its pose function a position from 0 to 1. Triggers,
 * bools, enabling and a clip's follow-up all start a clip through Play, which finds it by name and
 * resets the clock. Names are looked up only then, so they may be bound before their clips are
 * added.
 */
#include "engine/tween/animator.h"

#include "engine/core/format.h"

Animator& Animator::AddClip(AnimationClip clip) {
    _clips.push_back(std::move(clip));
    // OnEnable does nothing without clips, so a live animator has to start with the first one
    // added.
    if (_clips.size() == 1 && IsLive()) OnEnable();
    return *this;
}

Animator& Animator::BindTrigger(std::string trigger, std::string clip) {
    _triggers[std::move(trigger)] = std::move(clip);
    return *this;
}

Animator& Animator::BindBool(std::string name, std::string clipWhenSet, std::string clipWhenCleared) {
    _switches[std::move(name)] = {std::move(clipWhenSet), std::move(clipWhenCleared)};
    return *this;
}

void Animator::Play(std::string_view clip) {
    const auto found = std::ranges::find(_clips, clip, &AnimationClip::name);
    if (found == _clips.end()) throw std::out_of_range(Format("{0} has no clip \"{1}\"", Describe(), clip));
    _current = static_cast<std::size_t>(found - _clips.begin());
    _elapsed = 0;
    _playing = true;
    if (IsLive()) Pose(0);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const auto bound = _triggers.find(trigger); bound != _triggers.end()) Play(bound->second);
}

void Animator::SetBool(const std::string& name, bool value) {
    // An unbound name gets an entry with no clips, so its value is still remembered.
    Switch& bound = _switches[name];
    if (std::exchange(bound.value, value) == value) return;
    if (const std::string& clip = value ? bound.whenSet : bound.whenCleared; !clip.empty()) Play(clip);
}

bool Animator::GetBool(std::string_view name) const {
    const auto bound = _switches.find(name);
    return bound != _switches.end() && bound->second.value;
}

void Animator::OnEnable() {
    if (_clips.empty()) return;
    // The map is sorted, so of several set bools with a clip the first by name wins.
    const auto set = std::ranges::find_if(
        _switches, [](const auto& entry) { return entry.second.value && !entry.second.whenSet.empty(); });
    Play(set == _switches.end() ? _clips.front().name : set->second.whenSet);
}

void Animator::OnFrame() {
    if (!_playing) return;
    const AnimationClip& clip = _clips[_current];
    _elapsed += Time::Delta(timeBase);
    // With a length of 1, 1.1 wraps to 0.1, short of the end, so the clip goes on playing.
    if (clip.loops) _elapsed = std::fmod(_elapsed, clip.seconds);
    _playing = _elapsed < clip.seconds;
    Pose(_playing ? _elapsed / clip.seconds : 1);
    if (!_playing && !clip.next.empty()) Play(clip.next);
}

void Animator::Pose(float t) {
    if (const auto& pose = _clips[_current].pose) pose(GetNode(), t);
}
