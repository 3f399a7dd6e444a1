#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// On the level-end screen: shrinks some buttons to nothing while that is shown.
class LevelCompletedCanvasBonus : public Component {
public:
    /// Never the screen's own way on. Their names must differ, or their scales be equal.
    std::vector<Ref<Node>> SetBut;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// By name, the scale when first seen.
    std::map<std::string, Vec3> Size;
};
