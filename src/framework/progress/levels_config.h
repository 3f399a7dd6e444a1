#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/progress/level_loader.h"

namespace Ferrobin::Framework {

/// Level templates by index; the root of each carries a `T`.
template <class T>
class ILevelsConfig {
public:
    virtual ~ILevelsConfig() = default;

    virtual const Template& operator[](int key) = 0;
};

/// Past the end of the list, the templates after the first `levelsToSkip` repeat in a cycle.
class GenericLevelsConfig : public ILevelsConfig<GenericLevel> {
public:
    int levelsToSkip = 0;
    std::vector<Template> levelPrefabs;

    /// Throws for an empty list or a negative `levelsToSkip`.
    const Template& operator[](int key) override;
};

}  // namespace Ferrobin::Framework
