#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"

class Canvas;

namespace Ferrobin::Framework::UI {

/// An element that places itself on a canvas, plays, and calls back when it is done.
template <class T>
class ISpawnableUIElement {
public:
    virtual ~ISpawnableUIElement() = default;

    /// The canvas must have a camera.
    virtual void Init(Canvas& parentCanvas, Vec3 worldSpawnPosition, Listener<T&> tweenDoneCallback,
                      const std::optional<std::string>& appearingText) = 0;
    /// At fractions of the canvas's size.
    virtual void Init(Canvas& parentCanvas, Listener<T&> tweenDoneCallback, float spawnPositionXDecimal,
                      float spawnPositionYDecimal, const std::optional<std::string>& appearingText) = 0;
};

}  // namespace Ferrobin::Framework::UI
