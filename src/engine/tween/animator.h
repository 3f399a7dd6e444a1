#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/node.h"

struct AnimationClip {
    std::string name;
    float seconds = 1;
    bool loops = false;
    /// Poses the animator's node for a point of the clip, 0..1.
    std::function<void(Node& node, float t)> pose;
    /// The clip to go on with; without one, the last pose stays.
    std::string next;
};

/// Plays one clip at a time on its node, starting with the first, or that of a bool that is set, whenever it
/// is enabled. The rules set triggers and bools by name, and the scene says which clip each leads to.
class Animator : public Component {
public:
    TimeBase timeBase = TimeBase::Game;

    Animator& AddClip(AnimationClip clip);
    Animator& BindTrigger(std::string trigger, std::string clip);
    Animator& BindBool(std::string name, std::string clipWhenSet, std::string clipWhenCleared);

    void Play(std::string_view clip);
    /// A trigger that is not bound does nothing.
    void SetTrigger(std::string_view trigger);
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;

private:
    struct Switch {
        std::string whenSet;
        std::string whenCleared;
        bool value = false;
    };

    void OnEnable() override;
    void OnFrame() override;
    void Pose(float t);

    std::vector<AnimationClip> _clips;
    std::map<std::string, std::string, std::less<>> _triggers;
    std::map<std::string, Switch, std::less<>> _switches;
    std::size_t _current = 0;
    float _elapsed = 0;
    bool _playing = false;
};
