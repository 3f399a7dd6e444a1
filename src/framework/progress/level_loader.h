#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Ferrobin::Framework {

/// The save key of the level index, from 0.
inline constexpr std::string_view lastLoadedLevelKey = "LastLoadedLevel";

/// Marks the root of a level template.
class GenericLevel : public Component {};

/// `T` is the component on a level's root, or `bool` where a level is a whole scene.
template <class T>
class ILevelLoader {
public:
    using Level = std::conditional_t<std::is_same_v<T, bool>, bool, Ref<T>>;

    virtual ~ILevelLoader() = default;

    /// Read from the save file at each call; 0 when there is none.
    virtual int LastLoadedLevel() const = 0;
    /// Calls back with the level's name once it is there.
    virtual Level LoadLevel(int levelIndex, const Listener<const std::string&>& sceneLoadedCallback = {}) = 0;
};

}  // namespace Ferrobin::Framework
