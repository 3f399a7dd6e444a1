#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

enum class ObstacleTypeEnum { Obstalce, BouncyObstacle, MovingObstacle, Screw };

/// Has the mesh on its node dressed in the material of the level's zone.
class ObstacleZoningData : public Component {
public:
    explicit ObstacleZoningData(ObstacleTypeEnum type = ObstacleTypeEnum::Obstalce) : ObstacleType(type) {}

    ObstacleTypeEnum ObstacleType;
};

/// The looks that the levels go through. Each list repeats by itself.
struct ZoningData {
    int ChangeAfterLevels = 5;
    std::vector<Material> Backgrounds;
    std::vector<Material> BackgroundGradients;
    std::vector<Material> Obstacles;
    std::vector<Material> MovingObstacles;
    std::vector<Material> BouncyObstacles;
    std::vector<Material> Screws;

    const std::vector<Material>& MaterialsOf(ObstacleTypeEnum type) const {
        switch (type) {
            case ObstacleTypeEnum::BouncyObstacle: return BouncyObstacles;
            case ObstacleTypeEnum::MovingObstacle: return MovingObstacles;
            case ObstacleTypeEnum::Screw: return Screws;
            default: return Obstacles;
        }
    }
};
